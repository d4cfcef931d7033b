#pragma once

// All of namespace WarloomHelper: the tests and small routines that every folder of the framework shares.

#include "warloom/match/helpers/Aiming.h"
#include "warloom/match/helpers/Display.h"
#include "warloom/match/helpers/Entities.h"
#include "warloom/match/helpers/Factions.h"
#include "warloom/match/helpers/Lists.h"
#include "warloom/match/helpers/Orders.h"
#include "warloom/match/helpers/Shortcuts.h"
#include "warloom/match/helpers/Space.h"
#include "warloom/match/helpers/Validity.h"
