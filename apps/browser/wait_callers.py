#!/usr/bin/env python3
"""The functions of the browser's program that can be on the stack while the page waits.

Reads the program's call graph from a linked but not yet optimized module (wasm-dis text, with
function names) and writes, one a line, every function from which a wait can be reached: those
that call a waiting import, and their callers, transitively. Asyncify instruments these and no
others, so that it can unwind and rewind exactly the stacks a wait can leave.

Reaching a wait counts through every kind of call:
- a direct call;
- an indirect call (a virtual function, a function pointer): it may reach every function in the
  table whose signature matches the call's;
- an invoke_* import (a call made from main's try block): it calls the function its first
  argument names, of the signature the import's name spells.
So the list needs no names of the reader's own functions. The C++ library and runtime (std::,
__*, operator new and delete) never call the reader back across a wait, so their own indirect
and invoke_* calls (a new handler, a stream's buffer) are not followed: otherwise every
allocation would seem to reach a wait.

Usage: wait_callers.py WASM_DIS MODULE.wasm OUTPUT.txt WAITING_IMPORT...
"""
import collections
import re
import subprocess
import sys

# wasm-dis escapes the characters a name may not hold as \XX (hex); the lists want them plain.
ESCAPED = re.compile(r'\\([0-9a-fA-F]{2})')
NAME = r'\$((?:[^\s()\\]|\\[0-9a-fA-F]{2})+)'
FUNC = re.compile(r'^ \(func ' + NAME + r'(.*)$')
IMPORT = re.compile(r'^ \(import "[^"]*" "([^"]*)" \(func ' + NAME + r'(.*)$')
TYPE = re.compile(r'^ \(type ' + NAME + r' \(func(.*)\)\)$')
ELEM = re.compile(r'^ \(elem ')
CALL = re.compile(r'\(call ' + NAME)
CALL_INDIRECT = re.compile(r'\(call_indirect (?:\$\S+ )?\(type ' + NAME + r'\)')
PARAMS = re.compile(r'\(param((?: \$\S+)? [a-z0-9 ]+)\)')
RESULT = re.compile(r'\(result ([a-z0-9 ]+)\)')
ELEM_NAME = re.compile(r'\s' + NAME)
LIBRARY = ('std::', '__', 'operator ')
INVOKE_LETTERS = {'v': '', 'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}


def plain(name):
    return ESCAPED.sub(lambda m: chr(int(m.group(1), 16)), name)


def signature(text):
    """(param ...) and (result ...) of a function's or type's header, as one string."""
    params = []
    for group in PARAMS.findall(text):
        params += [w for w in group.split() if not w.startswith('$')]
    results = []
    for group in RESULT.findall(text):
        results += group.split()
    return ' '.join(params) + ' -> ' + ' '.join(results)


def invoke_target_signature(import_name):
    """invoke_vii calls a function taking (i32 i32) and returning nothing."""
    letters = import_name[len('invoke_'):]
    result = INVOKE_LETTERS[letters[0]]
    return ' '.join(INVOKE_LETTERS[c] for c in letters[1:]) + ' -> ' + result


def main():
    wasm_dis, module, output, waits = sys.argv[1], sys.argv[2], sys.argv[3], set(sys.argv[4:])
    text = subprocess.run([wasm_dis, module], check=True, capture_output=True, text=True).stdout

    types = {}
    signatures = {}  # function -> signature
    import_of = {}  # function -> import name
    table = []
    callees = collections.defaultdict(set)  # function -> names called directly
    indirect = collections.defaultdict(set)  # function -> signatures called indirectly
    current = None
    for line in text.splitlines():
        if m := TYPE.match(line):
            types[m.group(1)] = signature(m.group(2))
        elif m := IMPORT.match(line):
            import_of[m.group(2)] = m.group(1)
            signatures[m.group(2)] = signature(m.group(3))
        elif m := FUNC.match(line):
            current = m.group(1)
            signatures[current] = signature(m.group(2))
        elif ELEM.match(line):
            table += ELEM_NAME.findall(line[len(' (elem '):])
            current = None
        elif current is not None:
            for callee in CALL.findall(line):
                callees[current].add(callee)
            for type_name in CALL_INDIRECT.findall(line):
                indirect[current].add(types[type_name])

    table_by_signature = collections.defaultdict(set)
    for name in table:
        table_by_signature[signatures.get(name)].add(name)
    # Every call as an edge from caller to callee.
    callers = collections.defaultdict(set)
    for caller, names in callees.items():
        library = plain(caller).startswith(LIBRARY)
        for callee in names:
            callers[callee].add(caller)
            if not library and import_of.get(callee, '').startswith('invoke_'):
                for target in table_by_signature[invoke_target_signature(import_of[callee])]:
                    callers[target].add(caller)
    for caller, sigs in indirect.items():
        if plain(caller).startswith(LIBRARY):
            continue
        for sig in sigs:
            for target in table_by_signature[sig]:
                callers[target].add(caller)

    seeds = [name for name, imported in import_of.items() if imported in waits]
    missing = waits - {import_of[name] for name in seeds}
    if missing:
        raise SystemExit(f'wait_callers.py: the module imports no {", ".join(sorted(missing))}')
    reached = set()
    pending = list(seeds)
    while pending:
        for caller in callers[pending.pop()]:
            if caller not in reached:
                reached.add(caller)
                pending.append(caller)
    names = sorted(plain(name) for name in reached if name not in import_of)
    with open(output, 'w', encoding='utf-8') as out:
        out.write(''.join(name + '\n' for name in names))


if __name__ == '__main__':
    main()
