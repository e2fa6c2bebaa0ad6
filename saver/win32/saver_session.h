#pragma once
// What the saver run changed in the system, as the saver's exit sees it.
//
// Whoever starts the saver hides the pointer and sets the saver-running flag (in the saver
// mode only) and owns that state; the saver window only asks for the password step and
// hands the state back when it ends.
namespace saver {

class SaverSession {
 public:
  // True when the exit asks the system's password check first: the saver mode on the
  // 9x family.
  virtual bool asks_password() const = 0;

  // Around the password dialog: the pointer shows while it is up and hides again when the
  // check refuses.
  virtual void show_pointer() = 0;
  virtual void hide_pointer() = 0;

  // Clears the saver-running flag and shows the pointer hidden at the start, each exactly
  // once however often it is called; does nothing outside the saver mode.
  virtual void restore() = 0;

 protected:
  ~SaverSession() = default;
};

}  // namespace saver
