/*
 * Holds the session's key prompt; a scope saves the outer prompt and its destructor restores it,
 * also on unwinding.
 */
#include "services/key_prompt.h"

#include "services/session.h"

namespace qv {

KeyPrompt CurrentKeyPrompt() { return TheSession().key_prompt(); }

KeyPromptScope::KeyPromptScope(KeyPrompt prompt) : outer_(TheSession().key_prompt()) {
  TheSession().key_prompt() = prompt;
}

KeyPromptScope::~KeyPromptScope() { TheSession().key_prompt() = outer_; }

Key ReadKeyFor(KeyPrompt prompt) {
  // Keeps the prompt set only for this one ReadKey.
  const KeyPromptScope scope(prompt);
  return ReadKey();
}

}  // namespace qv
