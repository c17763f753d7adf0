#!/usr/bin/env python3
"""Serves the reader's web page from a folder, on this machine only.

Each file goes out as the smallest copy the browser accepts: NAME.br or NAME.gz, made at build
time beside NAME, with NAME's own type and the matching Content-Encoding. Every answer must be
revalidated (an unchanged file costs a 304), so a new build shows on the next load.

Usage: serve_site.py FOLDER [--port 8000] [--quiet]
"""
import argparse
import functools
import http.server
import os

# Best first; the browser names what it accepts in Accept-Encoding.
PRECOMPRESSED = (('br', '.br'), ('gzip', '.gz'))


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'  # one connection for the page's few files
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.js': 'text/javascript', '.wasm': 'application/wasm',
                      '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream'}
    quiet = False

    def translate_path(self, path):
        self.encoding = None
        self.status = None
        local = super().translate_path(path)
        if os.path.isdir(local):
            local = os.path.join(local, 'index.html')
        accepted = {part.split(';')[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')}
        for encoding, suffix in PRECOMPRESSED:
            if encoding in accepted and os.path.isfile(local + suffix):
                self.encoding = encoding
                return local + suffix
        return local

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


def main():
    parser = argparse.ArgumentParser(description='Serves the reader\'s web page on 127.0.0.1.')
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8000, help='0 picks a free port')
    parser.add_argument('--quiet', action='store_true', help='no line per request')
    options = parser.parse_args()
    SiteHandler.quiet = options.quiet
    handler = functools.partial(SiteHandler, directory=options.folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', options.port), handler) as server:
        # The first line says where it listens (a test that asked for port 0 reads it).
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
