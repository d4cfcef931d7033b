#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "support/AppTest.h"

namespace Testing {

/// A screen of 540 x 960, so one pixel is two units of the interface.
class UiTest : public AppTest {
protected:
    UiTest() { options.size = {540, 960}; }

    /// Starts a scene with one screen canvas, "Ui". `children` is the inside of a YAML flow map.
    void StartCanvas(const std::string& children) {
        StartScene("children: {Ui: {rect: fill, canvas: {}, children: {" + children + "}}}");
        Step();
    }

    Engine::RectTransform& RectOf(const std::string& path) {
        return Find<Engine::RectTransform>("Ui/" + path);
    }
    Engine::Vector2 CenterOf(const std::string& path) { return RectOf(path).ScreenBounds().Center(); }

    /// In units from the lower left corner of the screen.
    void ExpectAt(const std::string& path, Engine::Rect expected) {
        const Engine::Rect pixels = RectOf(path).ScreenBounds();
        const Engine::Vector2 corner = pixels.Min() * 2.0F;
        const Engine::Vector2 size = pixels.Size() * 2.0F;
        EXPECT_LT(Engine::Distance(corner, expected.Min()), 0.01F)
            << path << " is at " << Engine::ToText(corner);
        EXPECT_LT(Engine::Distance(size, expected.Size()), 0.01F)
            << path << " measures " << Engine::ToText(size);
    }

    // Each of these takes a frame, and a tap two.
    void Down(Engine::Vector2 point) {
        Engine::InputFeed::TouchDown(0, finger = point);
        Step();
    }
    void MoveBy(Engine::Vector2 pixels) {
        Engine::InputFeed::TouchMove(0, finger += pixels);
        Step();
    }
    void Up() {
        Engine::InputFeed::TouchUp(0, finger);
        Step();
    }
    void Tap(const std::string& path) {
        Down(CenterOf(path));
        Up();
    }

private:
    Engine::Vector2 finger;
};

} // namespace Testing
