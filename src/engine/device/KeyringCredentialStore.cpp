/*
 * Keeps secrets in the session's keyring through libsecret when its default collection reports
 * itself unlocked, and otherwise in a private file. Read looks in the file first and turns to the
 * keyring only when the file has nothing. For that order to hold, a Write that reaches the keyring
 * has to erase the file's copy, or the older secret would be read from then on.
 */
#include "engine/device/KeyringCredentialStore.h"

#include <cstdlib>
#include <memory>

#include <libsecret/secret.h>

namespace {

/// An entry is found by the data folder and the secret's name.
SecretSchema SchemaNamed(const std::string& name) {
    // The schema holds a bare pointer to the name's characters, so the string passed in must
    // outlive it.
    return {name.c_str(),
            SECRET_SCHEMA_NONE,
            {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
}

/// Asks the session's bus directly, because the library would start a keyring and prompt for its password.
bool IsKeyringUnlocked() {
    constexpr int kPatienceMilliseconds = 500;
    // Without this variable GLib may look for a bus elsewhere or launch one.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return false;
    g_autoptr(GVariant) answer = g_dbus_connection_call_sync(
        bus, "org.freedesktop.secrets", "/org/freedesktop/secrets/aliases/default", "org.freedesktop.DBus.Properties",
        "Get", g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, kPatienceMilliseconds, nullptr, nullptr);
    if (!answer) return false;
    g_autoptr(GVariant) locked = nullptr;
    g_variant_get(answer, "(v)", &locked);
    // The type is checked first because g_variant_get_boolean yields false for another type, which
    // would read as unlocked.
    return g_variant_is_of_type(locked, G_VARIANT_TYPE_BOOLEAN) && !g_variant_get_boolean(locked);
}

}  // namespace

// The folder is made absolute and normal so that "/a/./b" and "/a/b" find the same entries.
KeyringCredentialStore::KeyringCredentialStore(const std::filesystem::path& dataFolder, ProgramName program)
    : m_folder(std::filesystem::absolute(dataFolder).lexically_normal()),
      m_program(std::move(program)),
      m_schemaName(m_program.id + ".Credential"),
      m_file(dataFolder) {}

// The file holds only what was written while the keyring was out of reach, so it is the newer of the two.
std::optional<std::string> KeyringCredentialStore::Read(std::string_view name) {
    if (auto secret = m_file.Read(name); secret || !HasKeyring()) return secret;
    const SecretSchema schema = SchemaNamed(m_schemaName);
    // A failed lookup and an absent entry both give null here, since no error is asked for.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&schema, nullptr, nullptr, "folder", m_folder.c_str(), "name",
                                    std::string(name).c_str(), nullptr),
        secret_password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

bool KeyringCredentialStore::Write(std::string_view name, std::string_view secret) {
    const std::string key(name);
    const SecretSchema schema = SchemaNamed(m_schemaName);
    const std::string label = m_program.title + ": " + key;
    // A store that fails falls back to the file just as an absent keyring does.
    if (!HasKeyring() ||
        !secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), std::string(secret).c_str(),
                                    nullptr, nullptr, "folder", m_folder.c_str(), "name", key.c_str(), nullptr)) {
        return m_file.Write(name, secret);
    }
    m_file.Erase(name);
    return true;
}

void KeyringCredentialStore::Erase(std::string_view name) {
    // Either place may hold a copy, so the file is cleared even when the keyring is in use.
    m_file.Erase(name);
    if (!HasKeyring()) return;
    const SecretSchema schema = SchemaNamed(m_schemaName);
    secret_password_clear_sync(&schema, nullptr, nullptr, "folder", m_folder.c_str(), "name", std::string(name).c_str(),
                               nullptr);
}

bool KeyringCredentialStore::HasKeyring() {
    // Asked once: a keyring unlocked later goes unnoticed by this object.
    if (!m_hasKeyring) m_hasKeyring = IsKeyringUnlocked();
    return *m_hasKeyring;
}
