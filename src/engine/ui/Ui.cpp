/*
 * Joins the parts of the interface to the application. InstallUi hooks into the phases of a frame:
 * pointer events are routed only after a layout, and a second layout takes in what changed since.
 * Selection and pointer queries are passed on to the current PointerRouter, so this file keeps no
 * state of its own except the work counters. RegisterUiClasses makes the component types known to
 * the class registry.
 */
#include "engine/ui/Ui.h"

#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LocalizationText.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "engine/ui/drawing/Clip.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/OrientedRect.h"
#include "engine/ui/layout/SafeArea.h"
#include "engine/ui/notice/Notice.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {

bool Ui::IsPointerOver() {
    return PointerRouter::Current().IsOverInterface();
}

SceneObject* Ui::HitTest(Vector2 screenPoint) {
    return HitCanvases(screenPoint);
}

SceneObject* Ui::Selected() {
    return PointerRouter::Current().Selected();
}

// Null clears the selection, which is how TextInput finishes an edit on Return or Escape.
void Ui::SetSelected(SceneObject* object) {
    PointerRouter::Current().Select(object);
}

void Ui::LayOutNow() {
    // The canvases are fitted before the queue runs, so that queued layouts work with their
    // present sizes. Objects get into the queue through LayoutQueue::Mark, as in Text::Invalidate.
    Canvas::FitAll();
    LayoutQueue::Run();
}

// Returned by reference for others to count in: Text adds one each time it shapes its string.
Ui::Work& Ui::WorkDone() {
    static AppStatic<Work> work;
    return *work;
}

void RegisterUiClasses(ClassRegistry& classes) {
    classes.Add<RectTransform, Canvas, CanvasGroup, Image, Text, LocalizationText, Clip, Notice>();
    classes.Add<Button, Toggle, Slider, Dropdown, TextInput, ScrollView, PointerEvents>();
    classes.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentFitter, SafeArea>();
    classes.Add<UprightRect, SidewaysRect>();

    classes.AddShorthand<RectTransform>("rect", "anchor");
    classes.AddShorthand<Canvas>("canvas", "space");
    classes.AddShorthand<Image>("image", "sprite");
    classes.AddShorthand<LocalizationText>("localized", "enabled");
    // The second name is spelled like the field in Text::Describe, so a change to one has to be
    // made to both.
    classes.AddShorthand<Text>("text", "text");
    classes.AddShorthand<Button>("onClick", "onClick");
    classes.AddShorthand<RowLayout>("row");
    classes.AddShorthand<ColumnLayout>("column");
    classes.AddShorthand<GridLayout>("grid");
    classes.AddShorthand<LayoutElement>("layout");
    classes.AddShorthand<ContentFitter>("fit", "axes");
    classes.AddShorthand<UprightRect>("upright", "anchor");
    classes.AddShorthand<SidewaysRect>("sideways", "anchor");
}

void InstallUi(App& app) {
    // Without its typeface the interface cannot show a word: better a clear error now than a fault at the
    // first text.
    for (const bool bold : {false, true}) {
        (void)Font::Standard(bold);
    }
    app.On(Phase::platform, [&app] {
        // Returning before TakeNotice leaves the notice where it is until a scene has a name.
        if (app.SceneName().empty()) {
            return;
        }
        if (const std::string notice = Preferences::Current().TakeNotice(); !notice.empty()) {
            Notice::Show(notice);
        }
    });
    app.On(Phase::interfaceEvents, [] {
        // A scene that has just loaded has not been laid out yet: without this, a tap in its first frame
        // would be tested against elements that its layouts have still to place.
        Ui::LayOutNow();
        PointerRouter::Current().Route();
    });
    // A handler that calls SetText on a tap marks its object again after the first layout, and
    // this one places it.
    app.On(Phase::layout, [] {
        Ui::LayOutNow();
        GlyphAtlas::Current().Trim();
    });
    // Only hands the function over; nothing is painted here.
    Drawing::AddOverlay(PaintCanvases);
}

} // namespace Engine
