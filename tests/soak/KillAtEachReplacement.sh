#!/usr/bin/env bash
# Kills the game just before and just after each rename by which it replaces a file, in a first start, in a catch and
# in a store purchase, and checks each time that the next start reaches the lobby as the same player, with the
# balances that the sandbox keeps, every preference that had been saved and a purchase granted at most once. Then
# damages each file of the player's in turn: the next start still reaches the lobby, as the same player unless the
# identity itself was damaged, and keeps the damaged file.
# Usage: KillAtEachReplacement.sh PLAYTESTER SOAK_FOLDER
set -euo pipefail
game=$1 scripts=$2
# A player past the tutorial, whose first step would hold the lobby on the fishing page.
past_tutorial=(--scenario tutorial-done)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

moments_of() { sed -n 's/^replacement moments: //p' "$1"; }
identity_in() { grep -s '"ataccount"' "$1/credentials.json" || true; }
# The names of the keys, and the values of the player's own choices, which the game never changes by itself.
preferences_in() {
    {
        sed -n 's/^  \("[^"]*"\):.*/\1/p' "$1/preferences.json" 2>/dev/null
        grep -s -E '^  "(keyofvibration_|Sound[A-Za-z]*)":' "$1/preferences.json" | sed 's/,$//'
    } | LC_ALL=C sort || true
}

# FLOW: the script played; BEFORE: the data folder it starts from (empty for a first start).
kill_each_moment() {
    local flow=$1 before=$2 moments kept_identity kept_preferences lost=0
    rm -rf "$work/count" && cp -a "$before" "$work/count"
    "$game" "${past_tutorial[@]}" "$flow" --data-dir "$work/count" --kill-at-replacement 1000000 >"$work/count.log" 2>&1 || {
        cat "$work/count.log"
        return 1
    }
    moments=$(moments_of "$work/count.log")
    for ((moment = 1; moment <= moments; ++moment)); do
        rm -rf "$work/run" && cp -a "$before" "$work/run"
        # The shell's own word on the kill goes too.
        { "$game" "${past_tutorial[@]}" "$flow" --data-dir "$work/run" --kill-at-replacement "$moment" >"$work/kill.log" 2>&1; } 2>/dev/null && {
            echo "${flow##*/}: the run was not killed at moment $moment"
            return 1
        }
        kept_identity=$(identity_in "$work/run")
        kept_preferences=$(preferences_in "$work/run")
        if ! "$game" "${past_tutorial[@]}" "$scripts/Resume.play" --data-dir "$work/run" >"$work/resume.log" 2>&1; then
            echo "${flow##*/}: killed at moment $moment, the next start broke:"
            cat "$work/resume.log"
            lost=$((lost + 1))
        elif [ -n "$kept_identity" ] && [ "$(identity_in "$work/run")" != "$kept_identity" ]; then
            echo "${flow##*/}: killed at moment $moment, the next start changed the player"
            lost=$((lost + 1))
        elif [ -n "$(LC_ALL=C comm -23 <(echo "$kept_preferences") <(preferences_in "$work/run"))" ]; then
            echo "${flow##*/}: killed at moment $moment, the next start lost preferences:"
            LC_ALL=C comm -23 <(echo "$kept_preferences") <(preferences_in "$work/run")
            lost=$((lost + 1))
        fi
    done
    echo "${flow##*/}: $moments moments killed, $lost lost"
    [ "$lost" -eq 0 ]
}

mkdir -p "$work/new"
kill_each_moment "$scripts/Settle.play" "$work/new"
"$game" "${past_tutorial[@]}" "$scripts/Settle.play" --data-dir "$work/settled" >"$work/settle.log" 2>&1 || {
    cat "$work/settle.log"
    exit 1
}
kill_each_moment "$scripts/Catch.play" "$work/settled"

# The orders that the stand-in store has taken in FOLDER.
orders_in() { sed -n 's/.*"orders": *\([0-9]*\).*/\1/p' "$1/store-purchases.json" 2>/dev/null | grep . || echo 0; }

# The gold bars that the top bar shows at the next start from FOLDER.
gold_bars_after() {
    "$game" "${past_tutorial[@]}" "$scripts/Holdings.play" --data-dir "$1" >"$work/holdings.log" 2>&1 || {
        cat "$work/holdings.log" >&2
        return 1
    }
    sed -n 's/^ *m_LabelGoldBar "\([0-9,]*\)"$/\1/p' "$work/holdings.log" | tr -d , | head -n 1
}

# Whether the stand-in store in FOLDER still holds a purchase that nobody consumed.
owns_purchases() { [ -f "$1/store-purchases.json" ] && ! grep -q '"owned":\[\]' "$1/store-purchases.json"; }

# A store purchase killed at any moment is granted at most once, and the next start settles it: the balance is the
# one before it, or that and the pack, never twice the pack, and the store's item is consumed.
kill_each_purchase_moment() {
    local before after bought charged moments lost=0
    before=$(gold_bars_after "$work/settled")
    rm -rf "$work/count" && cp -a "$work/settled" "$work/count"
    "$game" "${past_tutorial[@]}" "$scripts/Purchase.play" --data-dir "$work/count" --kill-at-replacement 1000000 >"$work/count.log" 2>&1 || {
        cat "$work/count.log"
        return 1
    }
    moments=$(moments_of "$work/count.log")
    bought=$(($(gold_bars_after "$work/count") - before))
    [ "$bought" -gt 0 ] || {
        echo "Purchase.play: the purchase granted nothing"
        return 1
    }
    for ((moment = 1; moment <= moments; ++moment)); do
        rm -rf "$work/run" && cp -a "$work/settled" "$work/run"
        { "$game" "${past_tutorial[@]}" "$scripts/Purchase.play" --data-dir "$work/run" --kill-at-replacement "$moment" >"$work/kill.log" 2>&1; } 2>/dev/null && {
            echo "Purchase.play: the run was not killed at moment $moment"
            return 1
        }
        # What the store took is the player's by the next start, once; what it did not take is not.
        charged=$(orders_in "$work/run")
        after=$(gold_bars_after "$work/run") || { lost=$((lost + 1)); continue; }
        if [ "$after" != "$((before + (charged > 0 ? bought : 0)))" ]; then
            echo "Purchase.play: killed at moment $moment with $charged orders taken, the gold bars went from" \
                "$before to $after"
            lost=$((lost + 1))
        elif owns_purchases "$work/run"; then
            echo "Purchase.play: killed at moment $moment, the next start left the purchase unconsumed"
            lost=$((lost + 1))
        fi
    done
    echo "Purchase.play: $moments moments killed, from $before gold bars and a pack of $bought, $lost lost or granted twice"
    [ "$lost" -eq 0 ]
}
kill_each_purchase_moment

# FILE of the data folder, cut short; whether the player stays the same.
damage() {
    local file=$1 same=$2
    rm -rf "$work/run" && cp -a "$work/settled" "$work/run"
    local kept_identity
    kept_identity=$(identity_in "$work/run")
    head -c 30 "$work/settled/$file" >"$work/run/$file"
    if ! "$game" "${past_tutorial[@]}" "$scripts/Resume.play" --data-dir "$work/run" >"$work/resume.log" 2>&1; then
        echo "a damaged $file broke the next start:"
        cat "$work/resume.log"
        return 1
    fi
    [ "$same" = no ] || [ "$(identity_in "$work/run")" = "$kept_identity" ] || {
        echo "a damaged $file changed the player"
        return 1
    }
    [ -f "$work/run/$file.damaged-1" ] || {
        echo "a damaged $file was not kept aside"
        return 1
    }
    echo "a damaged $file: kept aside, and the next start reached the lobby"
}

"$game" "${past_tutorial[@]}" "$scripts/Resume.play" --data-dir "$work/settled" >/dev/null 2>&1
echo '{"orders": 1, "owned": [{"productID": "gold.small"}]}' >"$work/settled/store-purchases.json"
damage preferences.json yes
damage store-purchases.json yes
damage credentials.json no
