#!/usr/bin/env python3
"""How big the browser's program is against a hello world built the same way.

Builds a C++ hello world (iostream) with the compile and link flags of the browser build (its
link line without the object files, the libraries, the preloaded files and the page scripts),
and once more without Asyncify (every -sASYNCIFY* flag left out), and prints the gzip sizes
(level 9) of quorvane.wasm and quorvane.js, of each hello world's .wasm and .js, and the ratios.
The hello worlds are built in a temporary folder.

Usage: tools/measure/measure_module_size.py [web build dir, default build/web]
Needs: a finished browser build (source tools/setup/web.sh; qv_build_web ...).
"""
import gzip
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'build/web').resolve()
target_dir = build / 'apps/browser/CMakeFiles/quorvane_web.dir'
site = build / 'site'


def link_flags():
    """The browser program's link line, less what belongs to the program itself."""
    words = shlex.split((target_dir / 'link.txt').read_text())
    compiler, words = words[0], words[1:]
    kept = []
    skip_next = False
    for word in words:
        if skip_next:
            skip_next = False
        elif word in ('--preload-file', '--pre-js', '-o'):
            skip_next = True
        elif word.startswith('@CMakeFiles/') or word.endswith(('.a', '.o')):
            continue
        elif word.startswith('-sASYNCIFY_ADD=@') or word.startswith('-sASYNCIFY_ONLY=@'):
            # A list in a file: the path is relative to the program's build folder.
            key, path = word.split('=@', 1)
            kept.append(f'{key}=@{(target_dir.parent.parent / path).resolve()}')
        else:
            kept.append(word)
    return compiler, kept


def compile_flags():
    for line in (target_dir / 'flags.make').read_text().splitlines():
        if line.startswith('CXX_FLAGS = '):
            return [w for w in shlex.split(line[len('CXX_FLAGS = '):]) if not w.startswith('-W')]
    raise SystemExit('no CXX_FLAGS in flags.make')


def gz(path):
    return len(gzip.compress(path.read_bytes(), compresslevel=9))


compiler, link = link_flags()
floors = {'hello world': link,
          'hello, no Asyncify': [w for w in link if not w.startswith('-sASYNCIFY')]}
sizes = {'quorvane': {ext: gz(site / f'quorvane.{ext}') for ext in ('wasm', 'js')}}
with tempfile.TemporaryDirectory() as scratch:
    scratch = pathlib.Path(scratch)
    source = scratch / 'hello.cpp'
    source.write_text('#include <iostream>\nint main() { std::cout << "hello, world" << std::endl; }\n')
    for i, (name, flags) in enumerate(floors.items()):
        subprocess.run([compiler, *compile_flags(), *flags, str(source), '-o', str(scratch / f'hello{i}.js')],
                       check=True, cwd=target_dir.parent.parent,
                       env={**os.environ, 'NODE_PATH': '/usr/share/nodejs'})  # Debian's emscripten needs its modules
        sizes[name] = {ext: gz(scratch / f'hello{i}.{ext}') for ext in ('wasm', 'js')}

print(f'{"":20}{"wasm":>10}{"js":>10}{"total":>10}   (bytes, gzip -9)')
for name, size in sizes.items():
    print(f'{name:20}{size["wasm"]:>10}{size["js"]:>10}{sum(size.values()):>10}')
program = sum(sizes['quorvane'].values())
for name in floors:
    print(f'ratio to {name}: {program / sum(sizes[name].values()):.2f}x')
