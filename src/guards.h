// Scope guards, in place of clean-up at every return.
#pragma once

#include <utility>

namespace oczeq {

// Runs an action when the scope is left.
template <class Action>
class at_exit {
 public:
  explicit at_exit(Action action) : action_(action) {}
  ~at_exit() { action_(); }
  at_exit(const at_exit&) = delete;

 private:
  Action action_;
};

// Sets a mode, and puts the earlier one back.
template <class Mode>
class scoped_mode {
 public:
  scoped_mode(Mode& slot, Mode mode) : slot_(slot), earlier_(std::exchange(slot, mode)) {}
  ~scoped_mode() { slot_ = earlier_; }
  scoped_mode(const scoped_mode&) = delete;

 private:
  Mode& slot_;
  Mode earlier_;
};

}  // namespace oczeq
