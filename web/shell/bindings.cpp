// The page's one object, `Viewer`, as the JS sees it: its methods take plain
// numbers and strings and answer in plain objects and typed arrays.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/track_path.h"
#include "geometry/join_figure_text.h"
#include "session/command_table.h"
#include "session/go_to.h"
#include "session/message_detail.h"
#include "session/mouse_and_keys.h"
#include "session/profile_axis.h"
#include "session/profile_csv.h"
#include "session/track_inputs.h"
#include "session/view_commands.h"
#include "viewer/palette.h"
#include "viewer/scale_bar.h"
#include "viewer/show_groups.h"
#include "viewer/start_view.h"
#include "viewer/view_fit.h"
#include "web/shell/page_texts.h"
#include "web/shell/page_viewer.h"
#include "web/shell/webgl_view.h"

namespace virelap::web {

namespace {

using emscripten::val;

val Strings(const std::vector<std::string>& texts) {
    val list = val::array();
    for (const std::string& text : texts) list.call<void>("push", text);
    return list;
}

template <typename T>
val Copied(const char* type, const std::vector<T>& values) {
    // A copy: a view of the module's memory would go stale when it grows.
    return val::global(type).new_(emscripten::typed_memory_view(values.size(), values.data()));
}

std::string CssColour(const Rgba& c) {
    auto byte = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 255.0f))); };
    return "rgb(" + byte(c.R) + "," + byte(c.G) + "," + byte(c.B) + ")";
}

val Optional(const std::optional<double>& value) {
    return value ? val(*value) : val::null();
}

ViewKey KeyNamed(const std::string& name, bool& known) {
    known = true;
    if (name == "ArrowLeft") return ViewKey::Left;
    if (name == "ArrowRight") return ViewKey::Right;
    if (name == "ArrowUp") return ViewKey::Up;
    if (name == "ArrowDown") return ViewKey::Down;
    if (name == "+" || name == "=" || name == "PageUp") return ViewKey::ZoomIn;
    if (name == "-" || name == "PageDown") return ViewKey::ZoomOut;
    if (name == "Escape") return ViewKey::Escape;
    known = false;
    return ViewKey::Escape;
}

}  // namespace

class Viewer {
  public:
    explicit Viewer(const std::string& canvas) {
        view_ = WebGlView::Create(canvas, failure_);
        for (const ShowGroupInfo& info : ShowGroups()) {
            page_.state().scene.SetShown(info.Group, info.ShownAtStart);
        }
    }

    std::string Failure() const { return failure_; }

    // The names the open would read for a track path: the track and its six
    // lap files as the lookup finds them in its folder now.
    val InputFiles(const std::string& path) const { return Strings(TrackInputPathsOf(path)); }
    bool IsTrack(const std::string& name) const { return IsTrackFileName(name); }

    // kind: "open", "reload" or "change" (the reload after a change on disk).
    val Open(const std::string& path) { return Told(page_.Open(path), OpenKind::Open, path); }
    val Reload(bool afterChange) {
        const std::optional<std::string> path = page_.session().CurrentPath();
        const std::optional<OpenResult> result = page_.Reload();
        if (!result) return val::null();
        return Told(*result, afterChange ? OpenKind::ReloadAfterChange : OpenKind::Reload, *path);
    }
    std::string CurrentPath() const {
        return page_.session().CurrentPath().value_or(std::string());
    }
    std::string Title() const { return PageTitle(CurrentPath()); }

    // The view's size in CSS pixels (events come in these) and its drawing
    // buffer's in device pixels.
    void Resize(int width, int height, int pixelWidth, int pixelHeight) {
        page_.session().view().Resize({width, height});
        if (view_) view_->SetFramebufferSize(pixelWidth, pixelHeight);
    }
    bool DrawChanges() { return view_ && view_->DrawChanges(page_.session()); }
    void DrawAt(int pixelWidth, int pixelHeight) {
        if (view_) view_->Draw(page_.session(), pixelWidth, pixelHeight);
    }
    // Where the camera stands and what it looks at: [x, y, z, tx, ty, tz].
    val Camera() const {
        const Scene& scene = page_.session().state().scene;
        val at = val::array();
        for (const TCoordinates& p : {scene.camera.Position, scene.target.Position}) {
            at.call<void>("push", p.X);
            at.call<void>("push", p.Y);
            at.call<void>("push", p.Z);
        }
        return at;
    }
    // Draws and waits until the frame is there: the benchmarks time this.
    void DrawAndFinish(int pixelWidth, int pixelHeight) {
        if (!view_) return;
        view_->Draw(page_.session(), pixelWidth, pixelHeight);
        view_->Finish();
    }
    double Revision() const {
        return static_cast<double>(page_.session().state().scene.Changes.Revision());
    }
    // The label over the scale bar the renderer draws ("20 m"), or "" when
    // there is no bar; the page sets it as it draws a frame.
    std::string ScaleLabel() {
        Session& session = page_.session();
        const std::optional<ScaleBar> bar =
            ScaleBarOf(session.state().scene.camera, session.view().Basis(), session.view().Size());
        return bar ? bar->Label : std::string();
    }

    // The mouse over the view. kind: "press", "move", "release", "double" or
    // "leave"; button as PointerButton, buttons and modifiers as bit sets.
    val Pointer(const std::string& kind, double x, double y, int button, int buttons,
                int modifiers) {
        const PointerEvent event{{x, y},
                                 static_cast<PointerButton>(button),
                                 static_cast<uint8_t>(buttons),
                                 static_cast<uint8_t>(modifiers)};
        ViewController& view = page_.session().view();
        if (kind == "press") return Responded(view.Press(event));
        if (kind == "move") return Responded(view.Move(event));
        if (kind == "release") return Responded(view.Release(event));
        if (kind == "double") return Responded(view.DoubleClick(event));
        return Responded(view.Leave());
    }
    // A turn of the wheel with the pointer at (x, y) in the view.
    void Wheel(int delta, double x, double y) {
        page_.session().view().Wheel(delta, PixelPoint{x, y});
    }
    // Zoom to Cursor: the wheel zooms about the point under the pointer.
    void SetZoomToCursor(bool on) { page_.session().view().SetZoomToCursor(on); }
    // A key while the view has the keyboard; whether the view took it.
    bool Key(const std::string& name) {
        bool known = false;
        const ViewKey key = KeyNamed(name, known);
        return known && page_.session().view().Key(key).Handled;
    }
    std::string Readout() { return page_.session().view().ReadoutText(); }
    val PinnedDistance() { return Optional(page_.session().view().PinnedDistance()); }
    // What Ctrl+clicks measured, or what to do next; "" without a measure.
    std::string MeasureText() { return page_.session().view().MeasureText(); }

    void WholeTrack() { virelap::WholeTrack(page_.state().scene, page_.session().view().Size()); }
    void BackToStart() { virelap::BackToStart(page_.state()); }
    void AlongTheLap() { virelap::AlongTheLap(page_.state().scene); }
    void Side() { virelap::SideView(page_.state().scene, page_.session().view().Size()); }
    // Go To: kind "segment", "record" or "distance" (metres). "" once the
    // view frames the place, else why it cannot.
    std::string GoTo(const std::string& kind, double value) {
        const GoToKind which = kind == "segment"  ? GoToKind::Segment
                               : kind == "record" ? GoToKind::Record
                                                  : GoToKind::Distance;
        ViewController& view = page_.session().view();
        return virelap::GoTo(page_.state(), view.Basis().Back, view.Size(), which, value)
            .value_or(std::string());
    }
    // Line Width: 1, 2 or 3 pixels of the drawing buffer.
    void SetLineWidth(int pixels) {
        if (view_) view_->SetLineWidth(pixels);
    }

    val ShowGroupList() const {
        val list = val::array();
        for (const ShowGroupInfo& info : ShowGroups()) {
            val group = val::object();
            group.set("key", std::string(info.Key));
            group.set("caption", std::string(info.Caption));
            val swatch = val::array();
            for (const Rgba& colour : info.Swatch) swatch.call<void>("push", CssColour(colour));
            group.set("swatch", swatch);
            group.set("shown", page_.session().state().scene.Shown.Shows(info.Group));
            list.call<void>("push", group);
        }
        return list;
    }
    void SetShown(const std::string& key, bool shown) {
        for (const ShowGroupInfo& info : ShowGroups()) {
            if (info.Key == key) page_.state().scene.SetShown(info.Group, shown);
        }
    }

    val LapLines() const {
        val list = val::array();
        for (const LapLinesListItem& item : kLapLinesList) {
            list.call<void>("push", std::string(item.Caption));
        }
        return list;
    }
    void SetItemIndex(int index) { page_.SetItemIndex(index); }
    bool ToggleFollow(double now) { return page_.ToggleFollow(now); }
    bool Tick(double now) { return page_.Tick(now); }

    bool FrameJoin(int row) { return row >= 0 && page_.FrameJoin(static_cast<size_t>(row)); }
    // The "Changes" list: {summary, rows}, each row [where, change, at].
    val Changes() const {
        val changes = val::object();
        changes.set("summary", ChangeListSummary(page_.state().previous.changes));
        val rows = val::array();
        for (const ChangeRow& row : page_.ChangeList()) {
            rows.call<void>("push", Strings({row.Where, row.Change, row.At}));
        }
        changes.set("rows", rows);
        return changes;
    }
    bool FrameChange(int row) { return row >= 0 && page_.FrameChange(static_cast<size_t>(row)); }
    bool HasPreviousVersion() const { return page_.state().previous.track != nullptr; }
    // Forget Previous Version; the list as it is then.
    val ForgetPreviousVersion() {
        page_.ForgetPreviousVersion();
        return Changes();
    }

    val Progress() const {
        val progress = val::object();
        progress.set("max", page_.session().state().progress.Max);
        progress.set("position", page_.session().state().progress.Position);
        return progress;
    }

    // The profiles, made again: per record the distance and each line's DLat
    // and height, the traces' DLats and the track's lateral extent, in
    // metres; the previous version's curves where its lines moved (per line
    // {distance, dlat, height}, empty for a line that did not move; null
    // without a previous version); both plots' value bounds. The distance
    // axis shows the whole lap again.
    val Profile() {
        const ProfileTable& table = page_.Profile();
        const std::optional<PreviousCurves> previous = PreviousCurvesOf(page_.state());
        profileAxis_.Fit(table);
        val profile = val::object();
        profile.set("distance", Copied("Float64Array", table.Distance));
        val lines = val::array();
        for (size_t k = 0; k < table.Lines.size(); ++k) {
            val line = val::object();
            line.set("name", std::string(kLapLinesList[k].Caption));
            line.set("colour", CssColour(kLapLinesList[k].Color));
            line.set("dlat", Copied("Float32Array", table.Lines[k].DLat));
            line.set("height", Copied("Float32Array", table.Lines[k].Height));
            lines.call<void>("push", line);
        }
        profile.set("lines", lines);
        val traces = val::array();
        for (const ProfileTrace& trace : table.Traces) {
            val t = val::object();
            t.set("dlat", trace.DLat);
            t.set("boundary", trace.Boundary);
            traces.call<void>("push", t);
        }
        profile.set("traces", traces);
        profile.set("traceColour", CssColour(TraceColor));
        profile.set("extentMin", table.ExtentMin);
        profile.set("extentMax", table.ExtentMax);
        val curves = val::null();
        if (previous) {
            curves = val::array();
            for (const PreviousCurve& curve : *previous) {
                val line = val::object();
                line.set("distance", Copied("Float64Array", curve.Distance));
                line.set("dlat", Copied("Float32Array", curve.DLat));
                line.set("height", Copied("Float32Array", curve.Height));
                curves.call<void>("push", line);
            }
        }
        profile.set("previous", curves);
        profile.set("lateralBounds", Bounds(LateralBounds(table, previous)));
        profile.set("heightBounds", Bounds(HeightBounds(table, previous)));
        return profile;
    }
    // The distance axis both profiles share: [from, to], metres.
    val ProfileRange() const {
        val range = val::array();
        range.call<void>("push", profileAxis_.From());
        range.call<void>("push", profileAxis_.To());
        return range;
    }
    // The wheel over a profile at a distance: delta 120 a notch, positive
    // away from the user.
    void ProfileWheel(double anchorMetres, int delta) { profileAxis_.Wheel(anchorMetres, delta); }
    // The left button over a profile, in its CSS pixels: whether a move
    // dragged the axis, whether a release was a click.
    void ProfilePress(double x, double y) { profileAxis_.Press(x, y); }
    bool ProfileMove(double x, double y, double plotWidth) {
        return profileAxis_.Move(x, y, plotWidth);
    }
    bool ProfileRelease() { return profileAxis_.Release(); }
    // The ticks of a profile's axis from low to high: {values, labels}.
    val ProfileTicks(double low, double high) const {
        val ticks = val::object();
        val values = val::array();
        std::vector<std::string> labels;
        if (const std::optional<AxisTicks> round = TicksOf(low, high)) {
            for (const double value : TickValues(low, high, *round)) {
                values.call<void>("push", value);
                labels.push_back(TickLabel(value, *round));
            }
        }
        ticks.set("values", values);
        ticks.set("labels", Strings(labels));
        return ticks;
    }
    std::string ProfileCsv() {
        std::ostringstream out;
        WriteProfileCsv(out, page_.Profile());
        return out.str();
    }
    val FollowDistance() { return Optional(page_.FollowDistance()); }
    void MoveTargetTo(double metres) { page_.MoveTargetTo(metres); }

    // The command table: per command {name, menu, caption, shortcut}, the
    // window's menu and caption (an & before the letter that picks it) and
    // key ("Ctrl+G", "F5"; "" without one).
    val Commands() const {
        val list = val::array();
        for (const CommandEntry& entry : kCommands) {
            val command = val::object();
            command.set("name", std::string(entry.Name));
            command.set("menu", std::string(entry.Menu));
            command.set("caption", std::string(entry.Caption));
            command.set("shortcut", std::string(entry.Shortcut));
            list.call<void>("push", command);
        }
        return list;
    }
    // Help > Mouse and Keys: per row [mouse or key, where, what it does].
    val MouseAndKeys() const {
        val rows = val::array();
        for (const MouseOrKey& row : kMouseAndKeys) {
            rows.call<void>("push", Strings({std::string(row.Input), std::string(row.Where),
                                             std::string(row.Does)}));
        }
        return rows;
    }

    // The name of the track on screen without its extension, for the names
    // of the downloads.
    std::string ExportName() const {
        const std::string name = FileNamePart(CurrentPath());
        const std::string extension = ExtensionOf(name);
        return name.empty() ? "virelap" : name.substr(0, name.size() - extension.size());
    }

  private:
    static val Bounds(const AxisBounds& bounds) {
        val ends = val::array();
        ends.call<void>("push", bounds.Low);
        ends.call<void>("push", bounds.High);
        return ends;
    }

    val Responded(const ViewResponse& response) {
        val told = val::object();
        told.set("handled", response.Handled);
        told.set("readoutChanged", response.ReadoutChanged);
        told.set("pinnedChanged", response.PinnedChanged);
        told.set("measureChanged", response.MeasureChanged);
        return told;
    }

    // What an open did, in the page's words: the log lines, the box, the
    // status line, the title and the open joins.
    val Told(const OpenResult& result, OpenKind kind, const std::string& path) {
        val told = val::object();
        told.set("completed", result.Completed());
        told.set("log", Strings(result.Log));
        if (result.Message) {
            val message = val::object();
            message.set(
                "kind",
                std::string(result.Message->kind == UserMessage::Kind::Io ? "io" : "error"));
            message.set("text", result.Message->text);
            message.set("details", InformativeText(*result.Message));
            message.set("beep", result.Message->beep);
            told.set("message", message);
        } else {
            told.set("message", val::null());
        }
        told.set("status", OpenStatusText(result, kind, path, {LocalTime()}));
        told.set("title", Title());
        if (result.Completed()) {
            val check = val::object();
            check.set("summary", page_.Check() ? TrackCheckSummary(*page_.Check()) : std::string());
            val rows = val::array();
            for (const JoinFigures& join : page_.OpenJoins()) {
                rows.call<void>("push", Strings(RowOf(join)));
            }
            check.set("rows", rows);
            told.set("check", check);
            told.set("changes", Changes());
        }
        return told;
    }

    PageViewer page_;
    ProfileAxis profileAxis_;
    std::unique_ptr<WebGlView> view_;
    std::string failure_;
};

EMSCRIPTEN_BINDINGS(virelap_page) {
    emscripten::class_<Viewer>("Viewer")
        .constructor<std::string>()
        .function("failure", &Viewer::Failure)
        .function("inputFiles", &Viewer::InputFiles)
        .function("isTrack", &Viewer::IsTrack)
        .function("open", &Viewer::Open)
        .function("reload", &Viewer::Reload)
        .function("currentPath", &Viewer::CurrentPath)
        .function("title", &Viewer::Title)
        .function("resize", &Viewer::Resize)
        .function("drawChanges", &Viewer::DrawChanges)
        .function("drawAt", &Viewer::DrawAt)
        .function("drawAndFinish", &Viewer::DrawAndFinish)
        .function("revision", &Viewer::Revision)
        .function("scaleLabel", &Viewer::ScaleLabel)
        .function("camera", &Viewer::Camera)
        .function("pointer", &Viewer::Pointer)
        .function("wheel", &Viewer::Wheel)
        .function("key", &Viewer::Key)
        .function("readout", &Viewer::Readout)
        .function("pinnedDistance", &Viewer::PinnedDistance)
        .function("measureText", &Viewer::MeasureText)
        .function("setZoomToCursor", &Viewer::SetZoomToCursor)
        .function("wholeTrack", &Viewer::WholeTrack)
        .function("backToStart", &Viewer::BackToStart)
        .function("alongTheLap", &Viewer::AlongTheLap)
        .function("side", &Viewer::Side)
        .function("goTo", &Viewer::GoTo)
        .function("setLineWidth", &Viewer::SetLineWidth)
        .function("showGroups", &Viewer::ShowGroupList)
        .function("setShown", &Viewer::SetShown)
        .function("lapLines", &Viewer::LapLines)
        .function("setItemIndex", &Viewer::SetItemIndex)
        .function("toggleFollow", &Viewer::ToggleFollow)
        .function("tick", &Viewer::Tick)
        .function("frameJoin", &Viewer::FrameJoin)
        .function("frameChange", &Viewer::FrameChange)
        .function("forgetPreviousVersion", &Viewer::ForgetPreviousVersion)
        .function("hasPreviousVersion", &Viewer::HasPreviousVersion)
        .function("progress", &Viewer::Progress)
        .function("profile", &Viewer::Profile)
        .function("profileRange", &Viewer::ProfileRange)
        .function("profileWheel", &Viewer::ProfileWheel)
        .function("profilePress", &Viewer::ProfilePress)
        .function("profileMove", &Viewer::ProfileMove)
        .function("profileRelease", &Viewer::ProfileRelease)
        .function("profileTicks", &Viewer::ProfileTicks)
        .function("profileCsv", &Viewer::ProfileCsv)
        .function("followDistance", &Viewer::FollowDistance)
        .function("moveTargetTo", &Viewer::MoveTargetTo)
        .function("commands", &Viewer::Commands)
        .function("mouseAndKeys", &Viewer::MouseAndKeys)
        .function("exportName", &Viewer::ExportName);
}

}  // namespace virelap::web
