// preview_host desktop
//   Prints the desktop window's handle (decimal) and ends.
// preview_host decode PATH
//   Decodes a picture file as the platform does (WIC) and prints "<w>x<h>", then one line of
//   hex "rrggbb" pixels per row, top row first. PATH is a Windows path ("Z:/..." for a
//   Linux one).
// preview_host pane WIDTH HEIGHT
//   Stands in for the system's display settings: shows a top-level window with a child pane
//   of WIDTH x HEIGHT pixels and prints "pane=<handle>" (decimal). From then on it prints one
//   line whenever what the pane holds changes:
//     children=<n> child=<handle> at=<x>,<y> size=<w>x<h> parent=<handle> child_style=<hex>
//       grandchild_size=<w>x<h> pane_size=<w>x<h> caption=<the rest of the line>
//   ("children=0" alone when the pane is empty, "pane=gone" once it is destroyed). A file
//   dropped into the current folder is a command, taken once: "destroy_pane" destroys the
//   pane with its children; "close_preview" posts WM_CLOSE to the pane's first child.
// The program runs until it is ended.
#include <windows.h>
#include <wincodec.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr UINT_PTR kWatchTimer = 1;

struct Host {
  HWND pane = nullptr;
  std::string last_report;
};

std::string utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), result.data(), size, nullptr, nullptr);
  return result;
}

unsigned long long number(HWND window) { return reinterpret_cast<UINT_PTR>(window); }

std::string size_text(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

std::string report_of(HWND pane) {
  if (!IsWindow(pane)) return "pane=gone";
  int children = 0;
  for (HWND child = GetWindow(pane, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++children;
  std::string report = "children=" + std::to_string(children);
  const HWND child = GetWindow(pane, GW_CHILD);
  if (!child) return report;
  wchar_t caption[256] = L"";
  GetWindowTextW(child, caption, 256);
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(HWND_DESKTOP, pane, reinterpret_cast<POINT*>(&rect), 2);
  char style[16];
  std::snprintf(style, sizeof style, "%08lx", static_cast<unsigned long>(GetWindowLongW(child, GWL_STYLE)));
  const HWND grandchild = GetWindow(child, GW_CHILD);
  const HWND parent = GetAncestor(child, GA_PARENT);
  report += " child=" + std::to_string(number(child)) + " at=" + std::to_string(rect.left) + "," +
            std::to_string(rect.top) + " size=" + size_text(child) + " parent=" + std::to_string(number(parent)) +
            " child_style=" + style + " grandchild_size=" + (grandchild ? size_text(grandchild) : std::string("none")) +
            " pane_size=" + size_text(pane) + " caption=" + utf8(caption);
  return report;
}

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// A command file is taken once: it is deleted when seen.
bool take_command(const wchar_t* name) {
  return GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES && DeleteFileW(name);
}

void watch(Host& host) {
  if (take_command(L"destroy_pane")) DestroyWindow(host.pane);
  if (take_command(L"close_preview")) PostMessageW(GetWindow(host.pane, GW_CHILD), WM_CLOSE, 0, 0);
  std::string report = report_of(host.pane);
  if (report != host.last_report) {
    say(report);
    host.last_report = std::move(report);
  }
}

LRESULT CALLBACK host_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      watch(*reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

int show_pane(int width, int height) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = host_proc;
  window_class.hInstance = instance;
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"PreviewHost";
  if (!RegisterClassW(&window_class)) return 1;
  Host host;
  const HWND top = CreateWindowExW(0, L"PreviewHost", L"Preview Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                   0, 0, width + 40, height + 40, nullptr, nullptr, instance, nullptr);
  if (!top) return 1;
  SetWindowLongPtrW(top, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&host));
  host.pane = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, width, height,
                              top, nullptr, instance, nullptr);
  if (!host.pane) return 1;
  say("pane=" + std::to_string(number(host.pane)));
  SetTimer(top, kWatchTimer, 20, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

// Owns one reference to a COM object.
template <class Interface>
struct ComRef {
  Interface* object = nullptr;
  ~ComRef() {
    if (object) object->Release();
  }
  Interface* operator->() const { return object; }
  void** put() { return reinterpret_cast<void**>(&object); }
};

int print_decoded(const wchar_t* path) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  int result = 1;
  {
    ComRef<IWICImagingFactory> factory;
    ComRef<IWICBitmapDecoder> decoder;
    ComRef<IWICBitmapFrameDecode> frame;
    ComRef<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   factory.put())) &&
        SUCCEEDED(factory->CreateDecoderFromFilename(path, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                     reinterpret_cast<IWICBitmapDecoder**>(decoder.put()))) &&
        SUCCEEDED(decoder->GetFrame(0, reinterpret_cast<IWICBitmapFrameDecode**>(frame.put()))) &&
        SUCCEEDED(factory->CreateFormatConverter(reinterpret_cast<IWICFormatConverter**>(converter.put()))) &&
        SUCCEEDED(converter->Initialize(frame.object, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                        nullptr, 0, WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&width, &height))) {
      std::vector<BYTE> pixels(std::size_t(width) * height * 4);
      if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4, UINT(pixels.size()), pixels.data()))) {
        say(std::to_string(width) + "x" + std::to_string(height));
        for (UINT y = 0; y < height; ++y) {
          std::string row;
          for (UINT x = 0; x < width; ++x) {
            const BYTE* bgr = &pixels[(std::size_t(y) * width + x) * 4];
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02x%02x%02x", bgr[2], bgr[1], bgr[0]);
            row += hex;
          }
          say(row);
        }
        result = 0;
      }
    }
  }
  CoUninitialize();
  return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wcscmp(argv[1], L"desktop") == 0) {
    say(std::to_string(number(GetDesktopWindow())));
    return 0;
  }
  if (argc == 3 && std::wcscmp(argv[1], L"decode") == 0) return print_decoded(argv[2]);
  if (argc == 4 && std::wcscmp(argv[1], L"pane") == 0) return show_pane(_wtoi(argv[2]), _wtoi(argv[3]));
  return 2;
}
