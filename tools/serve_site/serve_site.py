#!/usr/bin/env python3
"""Serves the reader's web page from a folder, on this machine only.

Each file goes out as the smallest copy the browser accepts: NAME.br or NAME.gz, made at build
time beside NAME, with NAME's own type and the matching Content-Encoding. Every answer must be
revalidated (an unchanged file costs a 304), so a new build shows on the next load. Only the
folder's own files are served: no symbolic link is followed, and a path with a NUL in it is
refused. A connection that stays idle is closed after --idle-timeout seconds, so idle sockets
hold no threads.

Usage: serve_site.py FOLDER [--port 8000] [--idle-timeout 30] [--quiet]
"""
import argparse
import functools
import http.server
import os
import sys
import urllib.parse

# Best first; the browser names what it accepts in Accept-Encoding.
PRECOMPRESSED = (('br', '.br'), ('gzip', '.gz'))


def accepted_encodings(header):
    """The codings an Accept-Encoding header accepts: those named without "q=0"."""
    accepted = set()
    for part in header.split(','):
        name, *parameters = [piece.strip() for piece in part.split(';')]
        quality = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition('=')
            if key.strip().lower() == 'q':
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name.lower())
    return accepted


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'  # one connection for the page's few files
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.js': 'text/javascript', '.wasm': 'application/wasm',
                      '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream'}
    quiet = False
    timeout = 30  # seconds a connection may stay idle (the socket's time limit)

    def parse_request(self):
        if not super().parse_request():
            return False
        if '\0' in urllib.parse.unquote(self.path):
            self.send_error(400, 'No such path')
            return False
        return True

    def translate_path(self, path):
        self.encoding = None
        self.status = None
        local = super().translate_path(path)
        if os.path.isdir(local):
            local = os.path.join(local, 'index.html')
        if self.links_on_the_way(local):
            return os.path.join(self.directory, '\0not served')  # a name no file has: 404
        accepted = accepted_encodings(self.headers.get('Accept-Encoding', ''))
        for encoding, suffix in PRECOMPRESSED:
            if encoding in accepted and os.path.isfile(local + suffix) and not os.path.islink(local + suffix):
                self.encoding = encoding
                return local + suffix
        return local

    def links_on_the_way(self, local):
        """Whether a symbolic link stands anywhere between the folder and `local`."""
        root = os.path.abspath(self.directory)
        relative = os.path.relpath(os.path.abspath(local), root)
        path = root
        for part in relative.split(os.sep):
            path = os.path.join(path, part)
            if os.path.islink(path):
                return True
        return False

    def send_head(self):
        try:
            return super().send_head()
        except ValueError:  # a name the file system cannot take
            self.send_error(404, 'File not found')
            return None

    def guess_type(self, path):
        for encoding, suffix in PRECOMPRESSED:
            if self.encoding == encoding and path.endswith(suffix):
                return super().guess_type(path[:-len(suffix)])
        return super().guess_type(path)

    def send_response(self, code, message=None):
        self.status = code
        super().send_response(code, message)

    def end_headers(self):
        if self.status in (200, 304):
            self.send_header('Cache-Control', 'no-cache')
            self.send_header('Vary', 'Accept-Encoding')
        if self.status == 200 and self.encoding:
            self.send_header('Content-Encoding', self.encoding)
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    request_queue_size = 128  # many connections at once wait to be taken rather than refused

    def handle_error(self, request, client_address):
        # A browser that hangs up mid-answer (a download it gave up, a page closed) is no fault.
        error = sys.exc_info()[1]
        if not isinstance(error, (ConnectionError, TimeoutError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description='Serves the reader\'s web page on 127.0.0.1.')
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8000, help='0 picks a free port')
    parser.add_argument('--idle-timeout', type=float, default=SiteHandler.timeout,
                        help='seconds before an idle connection is closed')
    parser.add_argument('--quiet', action='store_true', help='no line per request')
    options = parser.parse_args()
    SiteHandler.quiet = options.quiet
    SiteHandler.timeout = options.idle_timeout
    handler = functools.partial(SiteHandler, directory=options.folder)
    with SiteServer(('127.0.0.1', options.port), handler) as server:
        # The first line says where it listens (a test that asked for port 0 reads it).
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
