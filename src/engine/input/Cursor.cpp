/*
 * Keeps one current cursor, which Set replaces whole, so picture and hot spot change together.
 */
#include "engine/input/Cursor.h"

#include "engine/core/AppStatic.h"

namespace Engine {

namespace {
AppStatic<Cursor> current;
} // namespace

void Cursor::Set(Texture* picture, Vector2 hotSpot) {
    current = Cursor{picture, hotSpot};
}
const Cursor& Cursor::Current() {
    return *current;
}

} // namespace Engine
