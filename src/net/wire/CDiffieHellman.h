#pragma once

#include <memory>

#include "base/Bytes.h"

enum class ECryptographicKeySize { KS1024, KS512, KS256 };

/// One side of the key agreement, with a fresh key pair over one of three built-in groups. Failures throw `NetError`.
class CDiffieHellman {
public:
    /// 256, 512 or 1024 bits.
    explicit CDiffieHellman(int keySize);
    ~CDiffieHellman();

    /// An X.509 SubjectPublicKeyInfo in DER.
    Bytes PublicKey() const;
    /// Sets `SharedKey`: 24 bytes for the smallest group, else 32.
    void DeriveSharedKey(ByteView otherPartyPublicKey);

    Bytes SharedKey;

private:
    struct KeyPair;

    std::unique_ptr<KeyPair> m_keyPair;
};

class CCryptographicKey : public CDiffieHellman {
public:
    explicit CCryptographicKey(ECryptographicKeySize keySize);

    void GenerateSharedKey(ByteView clientPublicKey) { DeriveSharedKey(clientPublicKey); }
};
