// Follows another X11 program's clipboard so that the enabling pass knows
// whether it offers text without asking the owner there and then: the
// toolkit asks it on the spot, three times with a 5 s limit each, so an owner
// that hangs held every menu and shortcut for 15 s. Here the owner's formats
// are asked once per new owner, and its answer is read from the event loop
// when it comes, on a connection of our own (the toolkit's would make its
// own waits ours).
// Checked with Qt 6.4.2 (Debian 12); guarded by ClipboardOffer.HungOwnerHoldsNoMenuNorShortcut
// (tests/display/test_clipboard_offer.cpp).
#include "framework/transfer/X11ClipboardWatch.h"
#include "framework/transfer/X11Display.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw::detail {

namespace {

// The most formats read from one owner's list; an owner that lists more
// offers text among them or is not worth reading further.
constexpr std::uint32_t kMostTargets = 1024;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply) {
  return Reply<T>(reply, &std::free);
}

// The formats the clipboard's text is taken from: the text forms, and a list
// of addresses, whose text the toolkit gives as the addresses one a line.
bool IsTextFormat(std::string_view name) {
  return name == "UTF8_STRING" || name == "STRING" || name == "TEXT" || name == "COMPOUND_TEXT" ||
         name.substr(0, 10) == "text/plain" || name == "text/uri-list";
}

class Watch final : public QObject {
 public:
  explicit Watch(QObject* parent) : QObject(parent) { ok_ = Open(); }
  ~Watch() override {
    delete socket_;  // before the socket it watches closes
    if (c_) xcb_disconnect(c_);
  }

  ClipboardOffer Offer() {
    if (!ok_) return ClipboardOffer::Unknown;
    Drain();
    // A server without XFixes sends no owner notices: its owner is looked
    // up (the server answers, not the owner) each time it is wanted.
    if (ok_ && !xfixes_) {
      const auto owner = Owned(xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
      if (owner && owner->owner != owner_) OwnerIs(owner->owner, XCB_CURRENT_TIME);
      Drain();
    }
    return ok_ ? offer_ : ClipboardOffer::Unknown;
  }

 private:
  bool Open() {
    const std::string display = ToolkitDisplayName();
    if (display.empty()) return false;
    c_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(c_)) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    if (screen == nullptr) return false;

    const char* names[] = {"CLIPBOARD", "TARGETS", "TESSARUNE_TARGETS", "INCR"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
      cookies[i] = xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[std::size(names)] = {};
    for (std::size_t i = 0; i < std::size(names); ++i) {
      const auto reply = Owned(xcb_intern_atom_reply(c_, cookies[i], nullptr));
      if (!reply) return false;
      atoms[i] = reply->atom;
    }
    clipboard_ = atoms[0];
    targets_ = atoms[1];
    property_ = atoms[2];
    incremental_ = atoms[3];

    window_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);

    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(c_, &xcb_xfixes_id);
    if (fixes && fixes->present) {
      // The extension answers nothing before its version is asked.
      const auto version = Owned(xcb_xfixes_query_version_reply(
          c_, xcb_xfixes_query_version(c_, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
      if (version) {
        fixesNotify_ = std::uint8_t(fixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
        xcb_xfixes_select_selection_input(c_, window_, clipboard_,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        xfixes_ = true;
      }
    }
    // The owner now; later owners arrive as notices.
    const auto owner = Owned(xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
    if (!owner) return false;
    OwnerIs(owner->owner, XCB_CURRENT_TIME);

    socket_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
    connect(socket_, &QSocketNotifier::activated, this, [this] { Drain(); });
    return true;
  }

  // Handles every event received so far, without waiting for more.
  void Drain() {
    if (!ok_) return;
    while (const auto event = Owned(xcb_poll_for_event(c_))) Handle(*event);
    if (xcb_connection_has_error(c_)) {
      ok_ = false;  // the server is gone: nothing more will be learnt
      if (socket_) socket_->setEnabled(false);
    }
  }

  void Handle(const xcb_generic_event_t& event) {
    const std::uint8_t type = event.response_type & 0x7f;
    if (xfixes_ && type == fixesNotify_) {
      const auto& notice = reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(event);
      if (notice.selection != clipboard_) return;
      // On a destroyed window or a closed client the notice still names the
      // owner that just left.
      const bool left = notice.subtype != XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER;
      OwnerIs(left ? xcb_window_t(XCB_WINDOW_NONE) : notice.owner, notice.selection_timestamp);
    } else if (type == XCB_SELECTION_NOTIFY) {
      Answered(reinterpret_cast<const xcb_selection_notify_event_t&>(event));
    }
  }

  // A new owner (or none): its formats are asked, and unknown until it
  // answers.
  void OwnerIs(xcb_window_t owner, xcb_timestamp_t since) {
    owner_ = owner;
    if (owner == XCB_WINDOW_NONE) {
      asking_ = false;
      offer_ = ClipboardOffer::NoText;
      return;
    }
    asking_ = true;
    askedAt_ = since;
    offer_ = ClipboardOffer::Unknown;
    xcb_delete_property(c_, window_, property_);
    xcb_convert_selection(c_, window_, clipboard_, targets_, property_, since);
    xcb_flush(c_);
  }

  void Answered(const xcb_selection_notify_event_t& notice) {
    if (!asking_ || notice.requestor != window_ || notice.selection != clipboard_ || notice.target != targets_) return;
    // An earlier owner that woke up late answers the request made to it,
    // with that request's time.
    if (askedAt_ != XCB_CURRENT_TIME && notice.time != askedAt_) return;
    asking_ = false;
    // An owner that will not list its formats may still give text: the
    // user can try.
    offer_ = ClipboardOffer::Unknown;
    if (notice.property == XCB_ATOM_NONE) return;
    // Our own property: the server answers this, not the owner.
    const auto list = Owned(xcb_get_property_reply(
        c_, xcb_get_property(c_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, kMostTargets), nullptr));
    if (!list || list->format != 32 || list->type == incremental_ || list->type == XCB_ATOM_NONE) return;
    const auto* targets = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    const std::vector<xcb_atom_t> offered(targets, targets + xcb_get_property_value_length(list.get()) / 4);
    offer_ = AnyText(offered) ? ClipboardOffer::Text : ClipboardOffer::NoText;
  }

  // Whether any of the formats carries text; the names of formats not seen
  // before are asked of the server all at once.
  bool AnyText(const std::vector<xcb_atom_t>& offered) {
    std::vector<std::pair<xcb_atom_t, xcb_get_atom_name_cookie_t>> asked;
    for (xcb_atom_t atom : offered) {
      if (atom != XCB_ATOM_NONE && !isText_.count(atom)) asked.emplace_back(atom, xcb_get_atom_name(c_, atom));
    }
    for (const auto& [atom, cookie] : asked) {
      const auto name = Owned(xcb_get_atom_name_reply(c_, cookie, nullptr));
      isText_[atom] = name && IsTextFormat(std::string_view(xcb_get_atom_name_name(name.get()),
                                                            std::size_t(xcb_get_atom_name_name_length(name.get()))));
    }
    for (xcb_atom_t atom : offered) {
      if (const auto known = isText_.find(atom); known != isText_.end() && known->second) return true;
    }
    return false;
  }

  xcb_connection_t* c_ = nullptr;
  QSocketNotifier* socket_ = nullptr;
  bool ok_ = false;
  bool xfixes_ = false;
  std::uint8_t fixesNotify_ = 0;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  xcb_atom_t clipboard_ = XCB_ATOM_NONE;
  xcb_atom_t targets_ = XCB_ATOM_NONE;
  xcb_atom_t property_ = XCB_ATOM_NONE;
  xcb_atom_t incremental_ = XCB_ATOM_NONE;
  xcb_window_t owner_ = XCB_WINDOW_NONE;
  bool asking_ = false;
  xcb_timestamp_t askedAt_ = XCB_CURRENT_TIME;
  ClipboardOffer offer_ = ClipboardOffer::Unknown;
  std::unordered_map<xcb_atom_t, bool> isText_;
};

// Owned by the toolkit's application object, so it goes with it.
QPointer<Watch> g_watch;

Watch* TheWatch() {
  if (!g_watch && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
      QGuiApplication::platformName() == QLatin1String("xcb"))
    g_watch = new Watch(QCoreApplication::instance());
  return g_watch;
}

}  // namespace

void StartX11ClipboardWatch() { TheWatch(); }

ClipboardOffer X11ClipboardOffer() {
  Watch* watch = TheWatch();
  return watch ? watch->Offer() : ClipboardOffer::Unknown;
}

}  // namespace fw::detail
