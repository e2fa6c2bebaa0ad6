/*
 * A move-only holder that releases its COM reference on destruction.
 */
#pragma once
// Owns one reference to a COM object.
#include <utility>

namespace runtime {

template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  ~ComRef() {
    if (object_) object_->Release();
  }
  // The source is left null, so the reference is released once.
  ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef& operator=(ComRef&&) = delete;

  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }
  // Call only while empty: writing through it replaces the pointer without releasing it.
  void** put() { return reinterpret_cast<void**>(&object_); }

 private:
  Interface* object_ = nullptr;
};

}  // namespace runtime
