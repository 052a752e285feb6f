#!/usr/bin/python3
"""A loopback FTP server for the FTP client's tests (Debian's python3-pyftpdlib).

    loopback_ftp_server.py --root DIR --user NAME --password WORD --port-file FILE [--tls DIR]

Serves DIR on 127.0.0.1 at a free port, which it writes to FILE once it listens. With --tls it
makes a self-signed certificate for 127.0.0.1 in the given folder (cert.pem, key.pem; the client
trusts cert.pem) and requires explicit TLS on the control and the data connections. It ends when
its standard input closes, so it never outlives the test that started it.
"""

import argparse
import logging
import os
import subprocess
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def early_tls_data_handler():
    from pyftpdlib.handlers import TLS_DTPHandler

    class EarlyTlsDataHandler(TLS_DTPHandler):
        """Takes the TLS handshake on a data connection before the transfer command: libcurl starts
        it as soon as the connection stands, and the stock handler closes a data connection that
        has something to read before a transfer was asked for."""

        def readable(self):
            if self._ssl_accepting:
                return True
            return super().readable()

    return EarlyTlsDataHandler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--tls")
    args = parser.parse_args()
    # Only what goes wrong reaches the test's output.
    logging.basicConfig(level=logging.WARNING)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = FTPHandler
    if args.tls:
        from pyftpdlib.handlers import TLS_FTPHandler
        handler = TLS_FTPHandler
        from OpenSSL import SSL
        cert, key = make_certificate(args.tls)
        context = SSL.Context(SSL.TLS_SERVER_METHOD)
        context.use_certificate_chain_file(cert)
        context.use_privatekey_file(key)
        # Clients resume the control connection's TLS session on the data connections (some
        # servers insist on it); without a session id context OpenSSL refuses such a resumption.
        context.set_session_id(b"geartide-loopback-ftp")
        handler.ssl_context = context
        handler.dtp_handler = early_tls_data_handler()
        handler.tls_control_required = True
        handler.tls_data_required = True
    handler.authorizer = authorizer
    handler.banner = "loopback test server"
    handler.auth_failed_timeout = 0  # a wrong password is answered at once

    server = FTPServer(("127.0.0.1", 0), handler)
    port = server.socket.getsockname()[1]
    temporary = args.port_file + ".tmp"
    with open(temporary, "w") as f:
        f.write(str(port))
    os.rename(temporary, args.port_file)

    def watch_parent():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_parent, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
