// A test's look inside a session: its state, its view controller and what
// its last open or reload returned in full. No shell sees these; a test
// checks through them what the output alone does not say.
#pragma once

#include <optional>
#include <string>

#include "session/session.h"

namespace virelap {

class SessionInspector {
  public:
    static State& StateOf(Session& session) { return *session.state_; }
    static ViewController& ViewOf(Session& session) { return session.view_; }
    static const std::optional<OpenResult>& LastResult(const Session& session) {
        return session.lastResult_;
    }
    // The output again, after a test changed the state behind the session.
    static const SessionOutput& Refresh(Session& session) { return session.Refreshed(); }
};

inline State& StateOf(Session& session) {
    return SessionInspector::StateOf(session);
}

inline ViewController& ViewOf(Session& session) {
    return SessionInspector::ViewOf(session);
}

// An open through the session, and what it returned in full.
inline OpenResult OpenIn(Session& session, const std::string& path) {
    session.Open(path);
    return *SessionInspector::LastResult(session);
}

// A reload by hand; nothing without a current track.
inline std::optional<OpenResult> ReloadIn(Session& session) {
    if (!session.Reload(OpenKind::Reload, {}).Opened) return std::nullopt;
    return SessionInspector::LastResult(session);
}

}  // namespace virelap
