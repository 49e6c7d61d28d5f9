/*
 * Errors are stored before the route is looked at, so both routes leave the last one to be read
 * after the open.
 */
#include "app/routed_port.h"

namespace virelap {

std::optional<std::string> RoutedPort::ChooseTrackFile() {
    // An empty answer is not remembered: the next call asks the window again.
    if (!path_) path_ = window_.ChooseTrackFile();
    return path_;
}

void RoutedPort::Beep() {
    if (route_ == MessageRoute::Boxes) window_.Beep();
}

void RoutedPort::ShowError(const std::string& text, const std::optional<std::string>& file) {
    message_ = text;
    messageFile_ = file;
    if (route_ == MessageRoute::Boxes) window_.ShowError(text, file);
}

void RoutedPort::ShowIoError(const std::string& text, const std::string& file) {
    message_ = text;
    messageFile_ = file;
    if (route_ == MessageRoute::Boxes) window_.ShowIoError(text, file);
}

}  // namespace virelap
