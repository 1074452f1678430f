#!/usr/bin/env bash
# tools/build configures a build folder on its first use and again whenever the installed packages change, so that a
# folder configured before `./check` installed its packages still learns of them; otherwise it only builds.
# CMake, Ninja and the package list are stand-ins that note their calls.
# Usage: BuildConfiguresAgain.sh SOURCE_FOLDER
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/tools" "$work/bin"
cp "$source/tools/build" "$work/tree/tools/build"
printf '[play]\ncmake\n[check]\nlibbenchmark-dev\n' >"$work/tree/packages.txt"
# The stand-in CMake makes the folder that a real one would.
cat >"$work/bin/cmake" <<'END'
#!/usr/bin/env bash
echo configured >>"$CALLS"
mkdir -p build/example && touch build/example/build.ninja
END
cat >"$work/bin/ninja" <<'END'
#!/usr/bin/env bash
echo built >>"$CALLS"
END
cat >"$work/bin/dpkg-query" <<'END'
#!/usr/bin/env bash
cat "$INSTALLED"
END
chmod +x "$work/bin/"*
export PATH=$work/bin:$PATH CALLS=$work/calls INSTALLED=$work/installed

# Each case: the packages that are installed, and whether the build before building configures.
expect() {
    local installed=$1 configures=$2
    printf '%b' "$installed" >"$INSTALLED"
    : >"$CALLS"
    "$work/tree/tools/build" example target >/dev/null
    local calls
    calls=$(paste -sd ' ' "$CALLS")
    local wanted="built"
    [ "$configures" = yes ] && wanted="configured built"
    [ "$calls" = "$wanted" ] || { echo "with \"$installed\" installed: \"$calls\", not \"$wanted\""; exit 1; }
}

expect 'cmake 3.25 installed\n' yes
expect 'cmake 3.25 installed\n' no
expect 'cmake 3.25 installed\nlibbenchmark-dev 1.7 installed\n' yes
expect 'cmake 3.25 installed\nlibbenchmark-dev 1.7 installed\n' no
expect 'cmake 3.26 installed\nlibbenchmark-dev 1.7 installed\n' yes
rm "$work/tree/build/example/build.ninja"
expect 'cmake 3.26 installed\nlibbenchmark-dev 1.7 installed\n' yes
echo "tools/build configured again each time the installed packages changed, and only then"
