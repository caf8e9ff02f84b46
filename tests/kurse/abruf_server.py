#!/usr/bin/env python3
"""Web servers on 127.0.0.1 for the transport's tests, then the test itself.

    abruf_server.py [--wine] -- PROGRAMM [ARGUMENTE...]

Makes a certificate authority of its own with the openssl command (and a
certificate for localhost and 127.0.0.1 signed by it, and a self-signed one
nobody trusts), starts an HTTP server, an HTTPS server with that certificate
and one with the untrusted certificate, each on a free port of 127.0.0.1, and
runs the program with their ports and the authority's files in its
environment (WW_TEST_HTTP, WW_TEST_HTTPS, WW_TEST_FREMD, WW_TEST_FREI: a port
nobody listens on, WW_TEST_STUMM: one that takes connections and never says a
word, not even a TLS handshake, WW_TEST_CA: PEM, WW_TEST_CA_DER). With --wine the paths are
given as Wine sees them, for the test to put the authority into its prefix's
Root store. Ends with the program's exit status.
"""
import gzip
import http.server
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time

INHALT = b"<kurse>gut</kurse>\n"
# 10 MiB of zeros: about 10 KiB compressed.
BOMBE = gzip.compress(b"\0" * (10 << 20), 9)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    http_port = 0

    def log_message(self, *args):
        pass

    def antworte(self, status, inhalt=b"", kopf=()):
        self.send_response(status)
        for name, wert in kopf:
            self.send_header(name, wert)
        self.send_header("Content-Length", str(len(inhalt)))
        self.end_headers()
        self.wfile.write(inhalt)

    def weiter(self, ziel):
        self.antworte(302, b"weiter\n", [("Location", ziel)])

    def langsam(self, daten):
        for i in range(len(daten)):
            self.wfile.write(daten[i:i + 1])
            self.wfile.flush()
            time.sleep(1)

    def do_GET(self):
        try:
            self.bediene()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass

    def bediene(self):
        pfad = self.path
        teile = pfad.strip("/").split("/")
        if pfad == "/gut":
            self.antworte(200, INHALT, [("Content-Type", "text/xml")])
        elif pfad == "/kopf":
            # The request's header as the server received it.
            self.antworte(200, str(self.headers).encode())
        elif teile[0] == "status":
            self.antworte(int(teile[1]), b"<html>Fehler</html>\n")
        elif teile[0] == "groesse":
            self.antworte(200, b"k" * int(teile[1]))
        elif teile[0] == "groesse-ohne-laenge":
            self.send_response(200)
            self.end_headers()
            self.wfile.write(b"k" * int(teile[1]))
        elif pfad == "/still":
            time.sleep(60)
        elif pfad == "/langsam-kopf":
            self.langsam(b"HTTP/1.0 200 OK\r\nContent-Length: 3\r\n" + b"X: y\r\n" * 100)
        elif pfad == "/langsam-inhalt":
            self.wfile.write(b"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n")
            self.wfile.flush()
            self.langsam(b"k" * 100)
        elif pfad == "/endlos":
            self.send_response(200)
            self.end_headers()
            block = b"k" * 65536
            while True:
                self.wfile.write(block)
        elif pfad == "/kopf-endlos":
            self.wfile.write(b"HTTP/1.0 200 OK\r\n")
            zeile = b"X-Fuell: " + b"f" * 100 + b"\r\n"
            while True:
                self.wfile.write(zeile * 100)
        elif pfad == "/bombe":
            self.antworte(200, BOMBE, [("Content-Encoding", "gzip")])
        elif pfad == "/schleife":
            self.weiter("/schleife")
        elif teile[0] == "weiter":
            n = int(teile[1])
            self.weiter("/gut" if n <= 1 else f"/weiter/{n - 1}")
        elif pfad == "/relativ/a":
            self.weiter("../gut")
        elif pfad == "/nach-http":
            self.weiter(f"http://127.0.0.1:{Handler.http_port}/gut")
        elif pfad == "/nach-ftp":
            self.weiter("ftp://127.0.0.1/gut")
        elif pfad == "/nach-aussen":
            self.weiter("http://kurse.example/gut")
        else:
            self.antworte(404)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    # Every case of a test connects at once.
    request_queue_size = 128

    def handle_error(self, request, client_address):
        pass


def starte(kontext=None):
    server = Server(("127.0.0.1", 0), Handler)
    if kontext:
        server.socket = kontext.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def openssl(*argumente):
    subprocess.run(["openssl", *argumente], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def zertifikate(ordner):
    ca, ca_schluessel = f"{ordner}/ca.pem", f"{ordner}/ca.key"
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
            "-subj", "/CN=Wechselwerk Test-CA", "-keyout", ca_schluessel, "-out", ca,
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("x509", "-in", ca, "-outform", "DER", "-out", f"{ordner}/ca.der")
    with open(f"{ordner}/server.ext", "w") as f:
        f.write("subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1\n"
                "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"
                "keyUsage=critical,digitalSignature,keyEncipherment\n")
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
            "-keyout", f"{ordner}/server.key", "-out", f"{ordner}/server.csr")
    openssl("x509", "-req", "-in", f"{ordner}/server.csr", "-CA", ca, "-CAkey", ca_schluessel,
            "-CAcreateserial", "-days", "2", "-extfile", f"{ordner}/server.ext",
            "-out", f"{ordner}/server.pem")
    # Self-signed, for the same names: trusted by nobody.
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost",
            "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
            "-keyout", f"{ordner}/fremd.key", "-out", f"{ordner}/fremd.pem")


def tls(ordner, name):
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(f"{ordner}/{name}.pem", f"{ordner}/{name}.key")
    return kontext


def freier_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def stummer_port():
    # Never accepted: the system completes the connection, nobody answers.
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(64)
    return s


def main():
    argumente = sys.argv[1:]
    wine = argumente[:1] == ["--wine"]
    if wine:
        argumente = argumente[1:]
    if argumente[:1] != ["--"] or len(argumente) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    programm = argumente[1:]
    with tempfile.TemporaryDirectory(prefix="ww-abruf-") as ordner:
        zertifikate(ordner)
        Handler.http_port = starte()
        stumm = stummer_port()
        umgebung = dict(os.environ)
        pfad = (lambda p: "Z:" + p.replace("/", "\\")) if wine else (lambda p: p)
        umgebung.update(
            WW_TEST_HTTP=str(Handler.http_port),
            WW_TEST_HTTPS=str(starte(tls(ordner, "server"))),
            WW_TEST_FREMD=str(starte(tls(ordner, "fremd"))),
            WW_TEST_FREI=str(freier_port()),
            WW_TEST_STUMM=str(stumm.getsockname()[1]),
            WW_TEST_CA=pfad(f"{ordner}/ca.pem"),
            WW_TEST_CA_DER=pfad(f"{ordner}/ca.der"),
        )
        return subprocess.run(programm, env=umgebung).returncode


if __name__ == "__main__":
    sys.exit(main())
