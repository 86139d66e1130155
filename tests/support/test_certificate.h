// A certificate and its key made for one test, which signs itself, so that a test can trust exactly it. The key is
// thrown away with the test: no secret of any real server is made or kept here.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace korvel {

struct TestCertificate {
    std::string certificate, privateKey;  // PEM
};

// For the names in `altNames`, as "IP:127.0.0.1,DNS:localhost", valid from an hour ago until `endsIn` seconds from now.
inline TestCertificate MakeTestCertificate(const std::string& altNames, long endsIn = 86400) {
    const auto check = [](bool ok) {
        if (!ok) throw std::runtime_error("cannot make a test certificate");
    };
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    check(key && certificate);
    X509* cert = certificate.get();
    check(X509_set_version(cert, 2) && ASN1_INTEGER_set(X509_get_serialNumber(cert), 1));
    check(X509_gmtime_adj(X509_getm_notBefore(cert), -3600) && X509_gmtime_adj(X509_getm_notAfter(cert), endsIn));
    X509_NAME* name = X509_get_subject_name(cert);
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("korvel test"),
                                     -1, -1, 0));
    check(X509_set_issuer_name(cert, name) && X509_set_pubkey(cert, key.get()));
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, altNames}, {NID_basic_constraints, "CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        check(extension && X509_add_ext(cert, extension, -1));
        X509_EXTENSION_free(extension);
    }
    check(X509_sign(cert, key.get(), EVP_sha256()) > 0);

    const auto pem = [&](auto write) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        check(bio && write(bio.get()));
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        return std::string(data, static_cast<std::size_t>(size));
    };
    return {pem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert); }), pem([&](BIO* bio) {
                return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

}  // namespace korvel
