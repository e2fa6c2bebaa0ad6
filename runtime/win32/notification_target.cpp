/*
 * Stores the wrapper's address as a named property on its child window, so the handle alone leads
 * back to it; an untied window gives null.
 */
#include "runtime/win32/notification_target.h"

namespace runtime {
namespace {
constexpr wchar_t kProperty[] = L"VorteloNotificationTarget";
}

void NotificationTarget::tie(HWND child) {
  if (child) SetPropW(child, kProperty, this);
}

void NotificationTarget::untie(HWND child) {
  if (child) RemovePropW(child, kProperty);
}

NotificationTarget* NotificationTarget::of(HWND child) {
  return child ? static_cast<NotificationTarget*>(GetPropW(child, kProperty)) : nullptr;
}

}  // namespace runtime
