#pragma once
#include <cstdint>

// Progress of a one-time SDK job (start-up, the remote configuration fetch).
enum class ExecState : int32_t { NotStarted = 0, Processing = 1, Succeed = 2, Failed = 3 };

namespace ExecStates {
// A job may be (re)started only when it never ran or when its last run failed.
constexpr bool CanStart(ExecState state) { return state == ExecState::NotStarted || state == ExecState::Failed; }
}  // namespace ExecStates
