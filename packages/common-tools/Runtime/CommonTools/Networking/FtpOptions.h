#pragma once

#include <string>

namespace Vantor::Common::Networking {

// How an Ftp client secures its connection.
struct FtpOptions {
    // A "ftp://" server is spoken to in explicit TLS (AUTH TLS, protected data channel); the
    // server's certificate must be valid for its name. Only when this is set does the client fall
    // back to plain FTP for a server that offers no TLS: the password and the files then cross the
    // network readable.
    bool allowPlainFtp = false;
    // A PEM file of the certificate authorities to trust in place of the system's (a server with a
    // certificate of its own making); empty: the system's.
    std::string caCertificatesFile;
};

}  // namespace Vantor::Common::Networking
