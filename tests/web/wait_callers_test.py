#!/usr/bin/env python3
"""apps/browser/wait_callers.py lists every function a wait can be reached from, and no other.

A function it misses stops the page at its first wait there ("unreachable"); one it lists
needlessly costs size. The module is a small call graph in wasm-dis's text, "disassembled" by
cat. Usage: wait_callers_test.py PATH/TO/wait_callers.py
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1)

# wait: the waiting import. Direct: Page -> Step -> wait. Indirect: Loop calls a (i32) -> none
# through the table, where Step is; Other's indirect call has another signature. main calls
# Entry() through invoke_vi. The library's new handler calls (void) -> none indirectly, like
# Idle, which calls Page, and so does its invoke_v; the library's own direct call of Step
# still counts.
MODULE = r'''(module
 (type $i32_=>_none (func (param i32)))
 (type $none_=>_none (func))
 (type $i32_i32_=>_i32 (func (param i32 i32) (result i32)))
 (import "env" "__asyncjs__wait" (func $fimport$0 (param i32)))
 (import "env" "invoke_vi" (func $invoke_vi (param i32 i32)))
 (import "env" "invoke_v" (func $invoke_v (param i32)))
 (elem (i32.const 1) $Step\28int\29 $Idle\28\29 $Entry\28int\29 $Sum\28int\2c\20int\29)
 (func $Step\28int\29 (param $0 i32)
  (call $fimport$0
   (local.get $0)
  )
 )
 (func $Page\28\29
  (call $Step\28int\29
   (i32.const 1)
  )
 )
 (func $Loop\28\29
  (call_indirect (type $i32_=>_none)
   (i32.const 0)
   (i32.const 1)
  )
 )
 (func $Other\28\29 (result i32)
  (call_indirect (type $i32_i32_=>_i32)
   (i32.const 0)
   (i32.const 0)
   (i32.const 4)
  )
 )
 (func $Sum\28int\2c\20int\29 (param $0 i32) (param $1 i32) (result i32)
  (i32.add
   (local.get $0)
   (local.get $1)
  )
 )
 (func $Idle\28\29
  (call $Page\28\29)
 )
 (func $Entry\28int\29 (param $0 i32)
  (call $Loop\28\29)
 )
 (func $main (param $0 i32) (param $1 i32) (result i32)
  (call $invoke_vi
   (i32.const 3)
   (local.get $0)
  )
  (i32.const 0)
 )
 (func $operator\20new\28unsigned\20long\29 (param $0 i32) (result i32)
  (call_indirect (type $none_=>_none)
   (i32.const 2)
  )
  (i32.const 0)
 )
 (func $std::__2::call_handler\28\29
  (call $invoke_v
   (i32.const 2)
  )
 )
 (func $std::__2::call_step\28\29
  (call $Step\28int\29
   (i32.const 2)
  )
 )
)
'''


def run(module_text, waits):
    with tempfile.TemporaryDirectory() as scratch:
        module = pathlib.Path(scratch) / 'module.wat'
        module.write_text(module_text)
        listed = pathlib.Path(scratch) / 'callers.txt'
        done = subprocess.run([sys.executable, SCRIPT, 'cat', str(module), str(listed), *waits],
                              capture_output=True, text=True)
        return done, (listed.read_text().splitlines() if listed.exists() else None)


class WaitCallers(unittest.TestCase):
    def test_listed_exactly_the_functions_a_wait_can_be_reached_from(self):
        done, listed = run(MODULE, ['__asyncjs__wait'])
        self.assertEqual(done.returncode, 0, done.stderr)
        cases = [
            ('Step(int)', True),   # calls the wait
            ('Page()', True),      # calls it directly
            ('Loop()', True),      # an indirect call of Step's signature
            ('Entry(int)', True),  # calls Loop
            ('main', True),        # reaches Entry through invoke_vi
            ('std::__2::call_step()', True),  # the library's direct call still counts
            ('Other()', False),    # an indirect call of another signature
            ('Sum(int, int)', False),
            ('Idle()', True),      # calls Page
            ('operator new(unsigned long)', False),  # the library's indirect calls are not followed
            ('std::__2::call_handler()', False),  # nor its invoke_* calls
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(name in listed, expected)

    def test_a_wait_the_module_does_not_import_fails_the_build(self):
        done, listed = run(MODULE, ['__asyncjs__wait', 'emscripten_sleep'])
        self.assertNotEqual(done.returncode, 0)
        self.assertIn('emscripten_sleep', done.stderr)
        self.assertIsNone(listed)


if __name__ == '__main__':
    unittest.main()
