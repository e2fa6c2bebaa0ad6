#pragma once
// A control array: several controls of one kind, indexed from 0, whose elements share one
// handler that receives the element's index.
//
//     ControlArray<Image, 2> Img_Anti{{Image{look_0}, Image{look_1}}};
//     Img_Anti.share(&MouseHandlers::on_mouse_down, [this](int index, const MouseEvent& e) { ... });
#include <array>
#include <cstddef>
#include <functional>

namespace runtime {

template <class Control, std::size_t N>
struct ControlArray {
  std::array<Control, N> elements;

  Control& operator[](std::size_t index) { return elements.at(index); }
  const Control& operator[](std::size_t index) const { return elements.at(index); }
  static constexpr std::size_t size() { return N; }
  auto begin() { return elements.begin(); }
  auto end() { return elements.end(); }

  // Sets the handler `member` of every element to `handler`, called with the element's
  // index before the handler's own arguments.
  template <class Owner, class... Args, class Handler>
  void share(std::function<void(Args...)> Owner::*member, Handler handler) {
    for (std::size_t index = 0; index < N; ++index) {
      elements[index].*member = [handler, index](Args... args) { handler(int(index), args...); };
    }
  }
};

}  // namespace runtime
