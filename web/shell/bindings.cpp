// The page's one object, `Viewer`, as the JS sees it: its methods take plain
// numbers and strings and answer in plain objects and typed arrays.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "session/command_table.h"
#include "session/file_names.h"
#include "session/mouse_and_keys.h"
#include "session/profile_axis.h"
#include "session/profile_csv.h"
#include "session/session.h"
#include "session/track_stamps.h"
#include "session/watch_text.h"
#include "session/zip_choice.h"
#include "web/shell/page_texts.h"
#include "web/shell/page_view.h"
#include "web/shell/page_zip_reader.h"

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

GoToKind GoToKindNamed(const std::string& kind) {
    return kind == "segment"  ? GoToKind::Segment
           : kind == "record" ? GoToKind::Record
                              : GoToKind::Distance;
}

const char* OpenKindName(OpenKind kind) {
    switch (kind) {
        case OpenKind::Open:
            return "open";
        case OpenKind::Reload:
            return "reload";
        case OpenKind::ReloadAfterChange:
            return "change";
    }
    return "open";
}

TrackSource SourceNamed(const std::string& name) {
    return name == "folder"            ? TrackSource::Folder
           : name == "files"           ? TrackSource::Files
           : name == "chosenFiles"     ? TrackSource::ChosenFiles
           : name == "chosenFilesOnly" ? TrackSource::ChosenFilesOnly
           : name == "sample"          ? TrackSource::Sample
                                       : TrackSource::None;
}

// The key of a browser's KeyboardEvent.key, one for one.
std::optional<KeyCap> KeyCapNamed(const std::string& name) {
    static const std::pair<const char*, KeyCap> kCaps[] = {
        {"ArrowLeft", KeyCap::Left}, {"ArrowRight", KeyCap::Right}, {"ArrowUp", KeyCap::Up},
        {"ArrowDown", KeyCap::Down}, {"+", KeyCap::Plus},           {"=", KeyCap::Equal},
        {"-", KeyCap::Minus},        {"PageUp", KeyCap::PageUp},    {"PageDown", KeyCap::PageDown},
        {"Escape", KeyCap::Escape},
    };
    for (const auto& [text, cap] : kCaps) {
        if (name == text) return cap;
    }
    return std::nullopt;
}

}  // namespace

class Viewer {
  public:
    // best: the best drawing to try ("webgl2", "webgl1" or "2d"), for the
    // tests; the page tries WebGL 2 first.
    Viewer(const std::string& canvas, const std::string& best) {
        UseZipReader(&zips_);
        view_ = CreatePageView(canvas, DrawingNamed(best), failure_);
        for (const ShowGroupInfo& info : ShowGroups())
            session_.SetShown(info.Group, info.ShownAtStart);
    }

    std::string Failure() const { return failure_; }
    // What draws the view, for the status line: "" for WebGL 2.
    std::string DrawingNote() const {
        return view_ ? DrawingText(view_->DrawnBy()) : std::string();
    }

    // The seven files an open of path reads, by name in its folder, as the
    // lookup chooses them among names (the folder's files).
    val InputFiles(const std::string& path, const val& names) const {
        const auto chosen = WatchedNames(path, emscripten::vecFromJSArray<std::string>(names));
        return Strings({chosen.begin(), chosen.end()});
    }
    bool IsTrack(const std::string& name) const { return Session::IsTrackFile(name); }

    // Zips: the page reads them with its library and fills in what it found.
    bool IsZip(const std::string& name) const { return IsZipFileName(name); }
    // The zip a path reads from ("dl.zip" of "dl.zip:a/A.TRK" and of "dl.zip");
    // "" for a path of no zip.
    std::string ZipArchiveOf(const std::string& path) const {
        if (const std::optional<ZipMemberPath> inZip = SplitZipMemberPath(path)) {
            return inZip->Archive;
        }
        return IsZipFileName(path) ? path : std::string();
    }
    // fault: "" where the listing was read, else "notFound", "notZip" or "damaged";
    // entries: [{name, size, packedSize, encrypted}].
    void SetZipListing(const std::string& archive, const std::string& fault, val entries) {
        std::vector<ZipEntry> listed;
        const size_t count = entries["length"].as<size_t>();
        for (size_t i = 0; i < count; ++i) {
            const val entry = entries[i];
            // JS numbers: exact to 2^53, far beyond any member that is read.
            listed.push_back({entry["name"].as<std::string>(),
                              static_cast<uint64_t>(entry["size"].as<double>()),
                              static_cast<uint64_t>(entry["packedSize"].as<double>()),
                              entry["encrypted"].as<bool>()});
        }
        zips_.SetListing(archive, ZipFault(fault), std::move(listed));
    }
    // fault: "" where bytes are the member unpacked, else "damaged",
    // "encrypted" or "unsupported".
    void SetZipMember(const std::string& archive, size_t index, const std::string& fault,
                      val bytes) {
        zips_.SetMember(archive, index, ZipFault(fault),
                        emscripten::convertJSArrayToNumberVector<uint8_t>(bytes));
    }
    val ZipMembers(const std::string& path) const {
        val indices = val::array();
        for (const size_t index : MembersToUnpack(path)) indices.call<void>("push", index);
        return indices;
    }
    // {tracks, path}: the tracks of a zip chosen alone to choose from, or
    // the path to open.
    val TrackChoiceOf(const std::string& path) const {
        const TrackChoice choice = ChoiceOfTracks(path);
        val told = val::object();
        told.set("tracks", Strings(choice.Tracks));
        told.set("path", choice.Path);
        return told;
    }

    // What the page shows now; every input below answers the same.
    val Output() { return Out(session_.Output()); }

    // An open and a reload, each one call. entries: the track's folder as the
    // page listed it, [{name, size, modified}], which the lap-file lookup
    // takes and whose stamps the reload policy keeps as those read; now: the
    // page's clock (performance.now()). afterChange: the reload after a
    // change on disk, which shows no box.
    val Open(const std::string& path, const val& entries, double now) {
        const StampedListing listed = Listed(entries);
        return Ended(session_.Open(path, ListedOptions(listed), LocalTime()), path, listed, now);
    }
    val Reload(bool afterChange, const val& entries, double now) {
        const StampedListing listed = Listed(entries);
        const std::string path = CurrentPath();
        return Ended(session_.Reload(afterChange ? OpenKind::ReloadAfterChange : OpenKind::Reload,
                                     LocalTime(), ListedOptions(listed)),
                     path, listed, now);
    }
    // The reload policy's inputs: the track's folder as listed now (null
    // where it cannot be listed), the time; an advised reload that must wait.
    val Look(const val& entries, double now) {
        const TrackStamps stamps =
            entries.isNull() ? TrackStamps{} : StampsOf(CurrentPath(), Listed(entries));
        return Out(session_.FilesObserved(stamps, Clock(now)));
    }
    val ReloadTick(double now) { return Out(session_.ReloadClock(Clock(now))); }
    val ReloadPostponed(double now) { return Out(session_.ReloadPostponed(Clock(now))); }
    // The page's own word in the status line.
    val Post(const std::string& text) { return Out(session_.Post(text)); }
    std::string CurrentPath() const { return session_.CurrentPath().value_or(std::string()); }

    // The view's size in CSS pixels (events come in these) and its drawing
    // buffer's in device pixels.
    val Resize(int width, int height, int pixelWidth, int pixelHeight) {
        const SessionOutput& output = session_.Resize({width, height});
        if (view_) view_->SetFramebufferSize(pixelWidth, pixelHeight);
        return Out(output);
    }
    bool DrawChanges() { return view_ && view_->DrawChanges(session_); }
    void DrawAt(int pixelWidth, int pixelHeight) {
        if (view_) view_->Draw(session_, pixelWidth, pixelHeight);
    }
    // Where the camera stands and what it looks at: [x, y, z, tx, ty, tz].
    val Camera() const {
        const Scene& scene = session_.DrawnScene();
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
        view_->Draw(session_, pixelWidth, pixelHeight);
        view_->Finish();
    }
    double Revision() const { return static_cast<double>(session_.Output().SceneRevision); }

    // The bits of PointerEvent's buttons and modifiers, for the page's
    // translation of the DOM's events.
    val EventBits() const {
        val bits = val::object();
        bits.set("left", static_cast<int>(PointerButton::Left));
        bits.set("middle", static_cast<int>(PointerButton::Middle));
        bits.set("right", static_cast<int>(PointerButton::Right));
        bits.set("other", static_cast<int>(PointerButton::Other));
        bits.set("shift", static_cast<int>(kShift));
        bits.set("control", static_cast<int>(kControl));
        bits.set("alt", static_cast<int>(kAlt));
        bits.set("meta", static_cast<int>(kMeta));
        return bits;
    }
    // The mouse over the view. kind: "press", "move", "release", "double" or
    // "leave"; button as PointerButton, buttons and modifiers as bit sets.
    val Pointer(const std::string& kind, double x, double y, int button, int buttons,
                int modifiers) {
        const PointerEvent event{{x, y},
                                 static_cast<PointerButton>(button),
                                 static_cast<uint8_t>(buttons),
                                 static_cast<uint8_t>(modifiers)};
        if (kind == "press") return Out(session_.Press(event));
        if (kind == "move") return Out(session_.Move(event));
        if (kind == "release") return Out(session_.Release(event));
        if (kind == "double") return Out(session_.DoubleClick(event));
        return Out(session_.Leave());
    }
    // A turn of the wheel with the pointer at (x, y) in the view.
    val Wheel(int delta, double x, double y) {
        return Out(session_.Wheel(delta, PixelPoint{x, y}));
    }
    // Zoom to Cursor: the wheel zooms about the point under the pointer.
    void SetZoomToCursor(bool on) { session_.SetZoomToCursor(on); }
    void SetWholeTrackAfterOpen(bool on) { session_.SetWholeTrackAfterOpen(on); }
    void SetReverseWheel(bool on) { session_.SetReverseWheel(on); }
    // A key while the view has the keyboard; keyTaken says whether the view
    // took it.
    // modifiers: ModifierBits.
    val Key(const std::string& name, int modifiers) {
        const std::optional<KeyCap> cap = KeyCapNamed(name);
        const std::optional<ViewKey> key =
            cap ? ViewKeyOf(*cap, static_cast<uint8_t>(modifiers)) : std::nullopt;
        if (!key) return Out(session_.Output(), false);
        return Out(session_.Key(*key));
    }

    val WholeTrack() { return Out(session_.WholeTrack()); }
    val BackToStart() { return Out(session_.BackToStart()); }
    val AlongTheLap() { return Out(session_.AlongTheLap()); }
    val Side() { return Out(session_.SideView()); }
    // Go To: kind "segment", "record" or "distance" (metres); goToRefusal
    // says why the view cannot frame the place.
    // The number as the user typed it.
    val GoTo(const std::string& kind, const std::string& typed) {
        return Out(session_.GoTo(GoToKindNamed(kind), TypedNumber(typed)));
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
            group.set("shown", session_.Shows(info.Group));
            list.call<void>("push", group);
        }
        return list;
    }
    val SetShown(const std::string& key, bool shown) {
        for (const ShowGroupInfo& info : ShowGroups()) {
            if (info.Key == key) return Out(session_.SetShown(info.Group, shown));
        }
        return Out(session_.Output());
    }

    val LapLines() const {
        val list = val::array();
        for (const LapLinesListItem& item : kLapLinesList) {
            list.call<void>("push", std::string(item.Caption));
        }
        return list;
    }
    val SetFollowLine(int index) { return Out(session_.SetFollowLine(index)); }
    // "Follow" and the follow timer's poll. now: seconds of a monotonic clock.
    val ToggleFollow(double now) { return Out(session_.ToggleFollow(now)); }
    val Tick(double now) { return Out(session_.FollowTick(now)); }
    val ClockTick(double now) { return Out(session_.ClockTick(now)); }

    val FrameJoin(int row) {
        return row < 0 ? Out(session_.Output()) : Out(session_.FrameJoin(static_cast<size_t>(row)));
    }
    val FrameChange(int row) {
        return row < 0 ? Out(session_.Output())
                       : Out(session_.FrameChange(static_cast<size_t>(row)));
    }
    val FrameLineFinding(int row) {
        return row < 0 ? Out(session_.Output())
                       : Out(session_.FrameLineFinding(static_cast<size_t>(row)));
    }
    val SetLineJudged(int file, bool judged) { return Out(session_.SetLineJudged(file, judged)); }
    val ForgetPreviousVersion() { return Out(session_.ForgetPreviousVersion()); }
    // The open joins and the changes as lists of rows: {summary, rows}.
    val Joins() const {
        const SessionOutput& output = session_.Output();
        val list = val::object();
        list.set("summary", output.JoinSummary);
        val rows = val::array();
        for (const std::vector<std::string>& row : output.JoinRows) {
            rows.call<void>("push", Strings(row));
        }
        list.set("rows", rows);
        return list;
    }
    // The lap line check's findings as {summary, rows, lines}, lines each
    // {caption, key, judged}.
    val LineFindings() const {
        const SessionOutput& output = session_.Output();
        val list = val::object();
        list.set("summary", output.LineSummary);
        val rows = val::array();
        for (const std::vector<std::string>& row : output.LineRows) {
            rows.call<void>("push", Strings(row));
        }
        list.set("rows", rows);
        val lines = val::array();
        for (const JudgedLine& line : output.JudgedLines) {
            val item = val::object();
            item.set("caption", line.Caption);
            item.set("key", line.Key);
            item.set("judged", line.Judged);
            lines.call<void>("push", item);
        }
        list.set("lines", lines);
        return list;
    }
    // Where the profiles' lateral plot marks each finding: [[metres, dlat], ...].
    val LineFindingPoints() const {
        val points = val::array();
        for (const ProfilePoint& p : session_.Output().LineFindingPoints) {
            val point = val::array();
            point.call<void>("push", p.Metres);
            point.call<void>("push", p.Value);
            points.call<void>("push", point);
        }
        return points;
    }
    val Changes() const {
        const SessionOutput& output = session_.Output();
        val list = val::object();
        list.set("summary", output.ChangeSummary);
        val rows = val::array();
        for (const ChangeRowShown& row : output.ChangeRows) {
            rows.call<void>("push", Strings({row.Where, row.Change, row.At}));
        }
        list.set("rows", rows);
        return list;
    }

    // The profiles, made again: per record the distance and each line's DLat
    // and height, the traces' DLats and the track's lateral extent, in
    // metres; the previous version's curves where its lines moved (per line
    // {distance, dlat, height}, empty for a line that did not move; null
    // without a previous version); both plots' value bounds. A table made
    // anew shows the whole lap.
    val Profile() {
        const ProfileTable& table = session_.Profile();
        const std::optional<PreviousCurves> previous = session_.PreviousVersionCurves();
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
        const ProfileAxesShown& axes = session_.Output().ProfileAxes;
        profile.set("lateralBounds", Bounds(axes.Lateral));
        profile.set("heightBounds", Bounds(axes.Height));
        return profile;
    }
    // The distance axis both profiles share: [from, to], metres.
    val ProfileRange() const {
        val range = val::array();
        range.call<void>("push", session_.Output().ProfileAxes.From);
        range.call<void>("push", session_.Output().ProfileAxes.To);
        return range;
    }
    // The wheel over a profile at a distance: delta 120 a notch, positive
    // away from the user.
    void ProfileWheel(double anchorMetres, int delta) {
        session_.ProfileWheel(anchorMetres, delta);
    }
    // The left button over a profile, in its CSS pixels: whether a move
    // dragged the axis, whether a release was a click.
    void ProfilePress(double x, double y) { session_.ProfilePress(x, y); }
    bool ProfileMove(double x, double y, double plotWidth) {
        return session_.ProfileMove(x, y, plotWidth).ProfileRangeMoved;
    }
    bool ProfileRelease() { return session_.ProfileRelease().ProfileClicked; }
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
        WriteProfileCsv(out, session_.Profile());
        return out.str();
    }
    // A click in a profile: the view's target to the centre line there.
    val MoveTargetTo(double metres) { return Out(session_.MoveTargetTo(metres)); }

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
    // Whether the files of the track on screen are watched, for where they
    // came from: "folder", "files", "chosenFiles", "chosenFilesOnly",
    // "sample" or "" for none.
    std::string WatchTextOf(const std::string& source) const {
        return WatchText(SourceNamed(source));
    }
    // What to choose instead of a track file chosen alone; "" for anything
    // else.
    std::string AloneTextOf(int chosenFiles, const std::string& fileName) const {
        return AloneText(static_cast<size_t>(std::max(chosenFiles, 0)), fileName).value_or("");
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
        const std::string stem = session_.TrackStem();
        return stem.empty() ? "virelap" : stem;
    }

  private:
    static ZipStatus ZipFault(const std::string& fault) {
        using Fault = ZipStatus::Fault;
        if (fault.empty()) return {};
        if (fault == "notFound") return {Fault::Io, ENOENT};
        if (fault == "notZip") return {Fault::NotZip, 0};
        if (fault == "encrypted") return {Fault::Encrypted, 0};
        if (fault == "unsupported") return {Fault::Unsupported, 0};
        return {Fault::Damaged, 0};
    }

    static val Bounds(const AxisBounds& bounds) {
        val ends = val::array();
        ends.call<void>("push", bounds.Low);
        ends.call<void>("push", bounds.High);
        return ends;
    }

    static std::chrono::milliseconds Clock(double now) {
        return std::chrono::milliseconds(static_cast<int64_t>(std::floor(now)));
    }
    static StampedListing Listed(const val& entries) {
        StampedListing listed;
        const auto length = entries["length"].as<unsigned>();
        for (unsigned i = 0; i < length; ++i) {
            const val entry = entries[i];
            FileStamp& file = listed.emplace_back();
            file.Name = entry["name"].as<std::string>();
            file.Exists = file.Regular = true;
            file.Size = static_cast<uint64_t>(entry["size"].as<double>());
            file.Modified = static_cast<int64_t>(entry["modified"].as<double>());
        }
        return listed;
    }
    static OpenOptions ListedOptions(const StampedListing& listed) {
        OpenOptions options;
        options.Listing = NamesOf(listed);
        return options;
    }
    // What an open or a reload showed, with the reload policy's advice after
    // it.
    val Ended(const SessionOutput& opened, const std::string& path, const StampedListing& listed,
              double now) {
        if (!opened.Opened) return Out(opened);
        const std::optional<OpenReport> report = opened.Opened;
        SessionOutput output = session_.OpenEnded(StampsOf(path, listed), std::nullopt, Clock(now));
        output.Opened = report;
        return Out(output);
    }

    // The output in the page's words.
    val Out(const SessionOutput& output, bool keyTaken = true) {
        val out = val::object();
        out.set("status", output.Status.Text());
        out.set("readout", output.Readout);
        out.set("measure", output.Measure);
        out.set("pinned", Optional(output.Pinned));
        out.set("title", output.Title);
        val progress = val::object();
        progress.set("max", output.Progress.Max);
        progress.set("value", output.Progress.Value);
        out.set("progress", progress);
        out.set("following", output.Following);
        out.set("followAt", Optional(output.FollowAt));
        if (output.ScaleLabel) {
            val label = val::object();
            label.set("text", output.ScaleLabel->Text);
            label.set("right", output.ScaleLabel->RightInset);
            label.set("bottom", output.ScaleLabel->BottomInset);
            label.set("colour", CssColour(output.ScaleLabel->Colour));
            out.set("scaleLabel", label);
        } else {
            out.set("scaleLabel", val::null());
        }
        out.set("hasPreviousVersion", output.HasPreviousVersion);
        out.set("canReload", output.CanReload);
        out.set("joinsRevision", static_cast<double>(output.JoinsRevision));
        out.set("changesRevision", static_cast<double>(output.ChangesRevision));
        out.set("linesRevision", static_cast<double>(output.LinesRevision));
        out.set("profileRevision", static_cast<double>(output.ProfileRevision));
        out.set("sceneRevision", static_cast<double>(output.SceneRevision));
        out.set("keyTaken", keyTaken && output.KeyTaken);
        out.set("goToRefusal", output.GoToRefusal.value_or(std::string()));
        out.set("followStepped", output.FollowStepped);
        out.set("markShown", output.MarkShown);
        val reload = val::object();
        reload.set("now", output.Reload.ReloadNow);
        reload.set("wakeAt", output.Reload.WakeAt
                                 ? val(static_cast<double>(output.Reload.WakeAt->count()))
                                 : val::null());
        out.set("reload", reload);
        if (output.Opened) {
            const OpenReport& report = *output.Opened;
            val opened = val::object();
            opened.set("kind", std::string(OpenKindName(report.Kind)));
            opened.set("completed", report.Completed);
            opened.set("log", Strings(report.Log));
            if (report.Box) {
                val message = val::object();
                message.set("kind", std::string(report.Box->Io ? "io" : "error"));
                message.set("text", report.Box->Text);
                message.set("details", report.Box->Details);
                message.set("beep", report.Box->Beep);
                opened.set("message", message);
            } else {
                opened.set("message", val::null());
            }
            out.set("opened", opened);
        } else {
            out.set("opened", val::null());
        }
        return out;
    }

    PageZipReader zips_;  // before the session: its opens read zips through it
    Session session_;
    std::unique_ptr<PageView> view_;
    std::string failure_;
};

EMSCRIPTEN_BINDINGS(virelap_page) {
    emscripten::class_<Viewer>("Viewer")
        .constructor<std::string, std::string>()
        .function("failure", &Viewer::Failure)
        .function("drawingNote", &Viewer::DrawingNote)
        .function("inputFiles", &Viewer::InputFiles)
        .function("isTrack", &Viewer::IsTrack)
        .function("isZip", &Viewer::IsZip)
        .function("zipArchiveOf", &Viewer::ZipArchiveOf)
        .function("setZipListing", &Viewer::SetZipListing)
        .function("setZipMember", &Viewer::SetZipMember)
        .function("zipMembers", &Viewer::ZipMembers)
        .function("trackChoice", &Viewer::TrackChoiceOf)
        .function("output", &Viewer::Output)
        .function("open", &Viewer::Open)
        .function("reload", &Viewer::Reload)
        .function("look", &Viewer::Look)
        .function("reloadTick", &Viewer::ReloadTick)
        .function("reloadPostponed", &Viewer::ReloadPostponed)
        .function("post", &Viewer::Post)
        .function("currentPath", &Viewer::CurrentPath)
        .function("resize", &Viewer::Resize)
        .function("drawChanges", &Viewer::DrawChanges)
        .function("drawAt", &Viewer::DrawAt)
        .function("drawAndFinish", &Viewer::DrawAndFinish)
        .function("revision", &Viewer::Revision)
        .function("camera", &Viewer::Camera)
        .function("eventBits", &Viewer::EventBits)
        .function("pointer", &Viewer::Pointer)
        .function("wheel", &Viewer::Wheel)
        .function("key", &Viewer::Key)
        .function("setZoomToCursor", &Viewer::SetZoomToCursor)
        .function("setWholeTrackAfterOpen", &Viewer::SetWholeTrackAfterOpen)
        .function("setReverseWheel", &Viewer::SetReverseWheel)
        .function("wholeTrack", &Viewer::WholeTrack)
        .function("backToStart", &Viewer::BackToStart)
        .function("alongTheLap", &Viewer::AlongTheLap)
        .function("side", &Viewer::Side)
        .function("goTo", &Viewer::GoTo)
        .function("setLineWidth", &Viewer::SetLineWidth)
        .function("showGroups", &Viewer::ShowGroupList)
        .function("setShown", &Viewer::SetShown)
        .function("lapLines", &Viewer::LapLines)
        .function("setFollowLine", &Viewer::SetFollowLine)
        .function("toggleFollow", &Viewer::ToggleFollow)
        .function("tick", &Viewer::Tick)
        .function("clockTick", &Viewer::ClockTick)
        .function("frameJoin", &Viewer::FrameJoin)
        .function("frameChange", &Viewer::FrameChange)
        .function("frameLineFinding", &Viewer::FrameLineFinding)
        .function("setLineJudged", &Viewer::SetLineJudged)
        .function("forgetPreviousVersion", &Viewer::ForgetPreviousVersion)
        .function("joins", &Viewer::Joins)
        .function("changes", &Viewer::Changes)
        .function("lineFindings", &Viewer::LineFindings)
        .function("lineFindingPoints", &Viewer::LineFindingPoints)
        .function("profile", &Viewer::Profile)
        .function("profileRange", &Viewer::ProfileRange)
        .function("profileWheel", &Viewer::ProfileWheel)
        .function("profilePress", &Viewer::ProfilePress)
        .function("profileMove", &Viewer::ProfileMove)
        .function("profileRelease", &Viewer::ProfileRelease)
        .function("profileTicks", &Viewer::ProfileTicks)
        .function("profileCsv", &Viewer::ProfileCsv)
        .function("moveTargetTo", &Viewer::MoveTargetTo)
        .function("commands", &Viewer::Commands)
        .function("mouseAndKeys", &Viewer::MouseAndKeys)
        .function("watchText", &Viewer::WatchTextOf)
        .function("aloneText", &Viewer::AloneTextOf)
        .function("exportName", &Viewer::ExportName);
}

}  // namespace virelap::web
