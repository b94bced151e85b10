#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/classes/control.h"
#include "platform/windows/input.h"
#include "tests/support/driver/driver.h"

/// A window to put controls on, which writes down what they tell it.
class ControlHost : public TWindow {
public:
    /// A control's id with a notification, or with the code of a WM_VSCROLL.
    using Note = std::pair<int, int>;

    ControlHost() : TWindow(nullptr, "Controls") {
        attr.bounds = Rect::At({50, 50}, {600, 400});
        EnableKBHandler();
        OnMessage(WM_VSCROLL, [this](TMessage& message) {
            Hear({GetDlgCtrlID(HiWord(message.lParam)), static_cast<int>(message.wParam)});
        });
        OnMessage(WM_COMMAND, [this](TMessage& message) {
            Hear({message.Id(), message.Notification()});
        });
    }

    using TWindow::OnMessage;

    /// Makes a control as a template would, and binds an object to it.
    template <typename Object, typename... Arguments>
    Object& Add(const char* className, int id, WindowStyle style, Size size,
                Arguments... arguments) {
        CreateWindow({.className = className,
                      .style = WS_CHILD | WS_VISIBLE | style,
                      .bounds = Rect::At({10, std::exchange(nextTop, nextTop + size.height)}, size),
                      .parent = Handle(),
                      .id = id});
        Object& object = MakeChild<Object>(id, arguments...);
        object.Create();
        return object;
    }

    /// What has been heard since the last call.
    std::vector<Note> Heard() { return std::exchange(notes, {}); }

    /// What to do on hearing a note.
    std::map<Note, std::function<void()>> reactions;

private:
    void Hear(Note note) {
        notes.push_back(note);
        if (reactions.contains(note)) reactions[note]();
    }

    std::vector<Note> notes;
    int nextTop = 0;
};

class ControlTest : public testing::Test {
protected:
    using Notes = std::vector<ControlHost::Note>;
    using Texts = std::vector<std::string>;

    static constexpr int kFirst = 101;
    static constexpr int kSecond = 102;
    static constexpr int kThird = 103;
    static constexpr Size kField{200, 26};

    ControlTest() {
        ui.Start([this] {
            host.Create();
            host.Show(SW_SHOWNORMAL);
        });
    }

    /// Gives a control the focus, and forgets what has been heard so far.
    void Enter(const TControl& control) {
        ui.Start([&] { control.Focus(); });
        host.Heard();
    }

    Driver ui;
    ControlHost host;
};
