#include "services/key_prompt.h"

namespace qv {
namespace {

KeyPrompt current_prompt = KeyPrompt::kReading;

}  // namespace

KeyPrompt CurrentKeyPrompt() { return current_prompt; }

KeyPromptScope::KeyPromptScope(KeyPrompt prompt) : outer_(current_prompt) { current_prompt = prompt; }

KeyPromptScope::~KeyPromptScope() { current_prompt = outer_; }

Key ReadKeyFor(KeyPrompt prompt) {
  const KeyPromptScope scope(prompt);
  return ReadKey();
}

}  // namespace qv
