#pragma once

#include "engine/tween/Tween.h"
#include "game/Forward.h"

namespace Game {

/// Gives the button on its object a little bounce at every tap. The button's own sound plays the click.
class ButtonClickSound final : public Engine::Component {
private:
    void OnFirstFrame() override;
    void bounce();

    Vector3 startScale{1};
};

/// Pulses its object's size for as long as it is not stopped.
class SizeAnim final : public Engine::Component {
public:
    static void Describe(Engine::Class<SizeAnim>& type);

    void pulse();
    void stop();

private:
    void OnFirstFrame() override { pulse(); }

    float scale = 1.1F;
    float time = 1; ///< Each way, in seconds.
};

/// Takes its place among its siblings whenever its object becomes active.
class SiblingIndex final : public Engine::Component {
public:
    static void Describe(Engine::Class<SiblingIndex>& type) { type.Field("index", &SiblingIndex::index); }

private:
    void OnEnable() override { Object().SetSiblingIndex(index); }

    int index = 0;
};

/// Destroys its object once its life time, in game time, has run out.
class DestroyByTime final : public Engine::Component {
public:
    static void Describe(Engine::Class<DestroyByTime>& type) {
        type.Field("lifetime", &DestroyByTime::lifetime);
    }

private:
    void OnFrame() override;

    float lifetime = 0;
};

/// Keeps its interface object over a point of the world, as the main camera sees it.
class UIOnObject final : public Engine::Component {
public:
    static void Describe(Engine::Class<UIOnObject>& type);

    Vector3 targetPos;

private:
    void OnEnable() override { follow(); }
    void OnFrame() override { follow(); }
    void follow();
};

/// Opens an address in the browser.
class Link final : public Engine::Component {
public:
    static void Describe(Engine::Class<Link>& type);

    void click() const;

private:
    std::string url;
};

/// In a battle, shows the map; in any case closes the first popup that shows.
class FindButton final : public Engine::Component {
public:
    static void Describe(Engine::Class<FindButton>& type) { type.Action("find", &FindButton::find); }

    static void find();
};

} // namespace Game
