/*
 * Decides whether a file may run as an installer. WinVerifyTrust checks the embedded Authenticode
 * signature; then the signer's certificate is found through the file's PKCS#7 message and hashed
 * with SHA-256 to compare with the pins. Each handle opened here is closed before returning.
 */
#include "thinclient/update/InstallerTrust.h"

#include <windows.h>
#include <bcrypt.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <algorithm>
#include <vector>

namespace {

bool HasValidSignature(const std::wstring& path) {
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof(file);
    file.pcwszFilePath = path.c_str();
    WINTRUST_DATA data{};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    // Revocation is not checked, so the verification needs no network access.
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    // INVALID_HANDLE_VALUE as the window means there is no interactive user.
    LONG status = ::WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    // The second call, with the CLOSE action, frees the state that the verify call kept, whatever
    // its result was.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    ::WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return status == ERROR_SUCCESS;
}

bool Sha256(const BYTE* bytes, DWORD size, Thumbprint& digest) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) return false;
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool ok = BCRYPT_SUCCESS(::BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
    ok = ok && BCRYPT_SUCCESS(::BCryptHashData(hash, const_cast<BYTE*>(bytes), size, 0));
    // The digest array holds 32 bytes, the SHA-256 size, so BCryptFinishHash fills it exactly.
    ok = ok && BCRYPT_SUCCESS(::BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0));
    if (hash) ::BCryptDestroyHash(hash);
    ::BCryptCloseAlgorithmProvider(algorithm, 0);
    return ok;
}

}  // namespace

bool GetSignerThumbprint(const std::wstring& path, Thumbprint& thumbprint) {
    HCERTSTORE store = nullptr;
    HCRYPTMSG message = nullptr;
    DWORD encoding = 0, contentType = 0, formatType = 0;
    // Only an embedded PKCS#7 signature in binary form is accepted. The store and the message come
    // back open and are closed at the end.
    if (!::CryptQueryObject(CERT_QUERY_OBJECT_FILE, path.c_str(), CERT_QUERY_CONTENT_FLAG_PKCS7_SIGNED_EMBED,
                            CERT_QUERY_FORMAT_FLAG_BINARY, 0, &encoding, &contentType, &formatType, &store, &message,
                            nullptr))
        return false;
    bool found = false;
    DWORD size = 0;
    // The first call, with a null buffer, asks only for the size of the signer info.
    if (::CryptMsgGetParam(message, CMSG_SIGNER_CERT_INFO_PARAM, 0, nullptr, &size) && size > 0) {
        std::vector<BYTE> signer(size);
        if (::CryptMsgGetParam(message, CMSG_SIGNER_CERT_INFO_PARAM, 0, signer.data(), &size)) {
            PCCERT_CONTEXT certificate =
                ::CertFindCertificateInStore(store, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0, CERT_FIND_SUBJECT_CERT,
                                             signer.data(), nullptr);
            if (certificate) {
                // The thumbprint is the SHA-256 of the whole encoded certificate.
                found = Sha256(certificate->pbCertEncoded, certificate->cbCertEncoded, thumbprint);
                ::CertFreeCertificateContext(certificate);
            }
        }
    }
    ::CryptMsgClose(message);
    ::CertCloseStore(store, 0);
    return found;
}

bool IsTrustedInstaller(const std::wstring& path, const std::vector<Thumbprint>& pins) {
    // The signature is checked first, so a pin match never lets an invalid signature pass.
    if (!HasValidSignature(path)) return false;
    if (pins.empty()) return true;
    Thumbprint signer{};
    if (!GetSignerThumbprint(path, signer)) return false;
    return std::find(pins.begin(), pins.end(), signer) != pins.end();
}
