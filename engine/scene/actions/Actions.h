#pragma once

// Every action, for code that builds sequences from several kinds.
#include "engine/scene/actions/ActionManager.h"
#include "engine/scene/actions/CallFunc.h"
#include "engine/scene/actions/DelayTime.h"
#include "engine/scene/actions/FadeIn.h"
#include "engine/scene/actions/FadeOut.h"
#include "engine/scene/actions/FadeTo.h"
#include "engine/scene/actions/Hide.h"
#include "engine/scene/actions/MoveBy.h"
#include "engine/scene/actions/MoveTo.h"
#include "engine/scene/actions/RepeatForever.h"
#include "engine/scene/actions/RotateBy.h"
#include "engine/scene/actions/Sequence.h"
#include "engine/scene/actions/Show.h"
#include "engine/scene/actions/TargetedAction.h"
