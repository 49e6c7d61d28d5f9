// The viewer's commands as the shells offer them: the menu that holds each,
// its caption (an & before the letter that picks it in the menu) and its
// key. The window builds its menus from it, the page its keys, and Help >
// Mouse and Keys and the README name the same keys.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace virelap {

enum class Command {
    Open,
    Reload,
    ReloadWhenFilesChange,
    ForgetPreviousVersion,
    Save,
    ExportView,
    Exit,
    GoTo,
    WholeTrack,
    AlongTheLap,
    Side,
    BackToStart,
    WholeTrackAfterOpen,
    ZoomToCursor,
    ReverseWheel,
    FullScreen,
    SmoothLines,
    TrackCheck,
    LapLineCheck,
    Profiles,
    Changes,
    MouseAndKeys,
    About,
    LeaveFullScreen,
};

struct CommandEntry {
    Command Id;
    // The command's name for the page's script.
    std::string_view Name;
    // The menu's caption; empty for a key of the window that no menu holds.
    std::string_view Menu;
    std::string_view Caption;
    // As the key is written ("Ctrl+G", "F5"); empty without one.
    std::string_view Shortcut;
};

// In the order of the menus.
inline constexpr std::array<CommandEntry, 24> kCommands = {{
    {Command::Open, "open", "&File", "&Open", "Ctrl+O"},
    {Command::Reload, "reload", "&File", "Re&load", "F5"},
    {Command::ReloadWhenFilesChange, "reloadWhenFilesChange", "&File", "Reload &When Files Change",
     ""},
    {Command::ForgetPreviousVersion, "forgetPreviousVersion", "&File", "&Forget Previous Version",
     ""},
    {Command::Save, "save", "&File", "&Save", ""},
    {Command::ExportView, "exportView", "&File", "&Export View...", ""},
    {Command::Exit, "exit", "&File", "E&xit", "Ctrl+Q"},
    {Command::GoTo, "goTo", "&Edit", "&Go To...", "Ctrl+G"},
    {Command::WholeTrack, "wholeTrack", "&View", "&Top (Whole Track)", "Home"},
    {Command::AlongTheLap, "alongTheLap", "&View", "Along the &Lap", ""},
    {Command::Side, "side", "&View", "S&ide", ""},
    {Command::BackToStart, "backToStart", "&View", "&Back to Start", ""},
    {Command::WholeTrackAfterOpen, "wholeTrackAfterOpen", "&View", "Whole Track After O&pen", ""},
    {Command::ZoomToCursor, "zoomToCursor", "&View", "&Zoom to Cursor", ""},
    {Command::ReverseWheel, "reverseWheel", "&View", "&Reverse Wheel", ""},
    {Command::FullScreen, "fullScreen", "&View", "&Full Screen", "F11"},
    {Command::SmoothLines, "smoothLines", "&View", "&Smooth Lines", ""},
    {Command::TrackCheck, "trackCheck", "&View", "Track &Check", ""},
    {Command::LapLineCheck, "lapLineCheck", "&View", "Lap Li&ne Check", ""},
    {Command::Profiles, "profiles", "&View", "&Profiles", ""},
    {Command::Changes, "changes", "&View", "C&hanges", ""},
    {Command::MouseAndKeys, "mouseAndKeys", "&Help", "&Mouse and Keys", "F1"},
    {Command::About, "about", "&Help", "&About", ""},
    {Command::LeaveFullScreen, "leaveFullScreen", "", "Leave Full Screen", "Escape"},
}};

// Row i is the command numbered i, so that a command finds its row at once.
constexpr bool InCommandOrder() {
    for (size_t i = 0; i < kCommands.size(); ++i) {
        if (kCommands[i].Id != static_cast<Command>(i)) return false;
    }
    return kCommands.back().Id == Command::LeaveFullScreen;
}
static_assert(InCommandOrder(), "the command table lists each command once, in order");

inline const CommandEntry& CommandOf(Command command) {
    return kCommands[static_cast<size_t>(command)];
}

// A caption as a text names it: without the & and the "..." of a menu item
// that asks for more ("Go To" of "&Go To...").
std::string PlainCaption(std::string_view caption);
// Where a text finds the command: "Edit > Go To".
std::string MenuPath(const CommandEntry& entry);

}  // namespace virelap
