#pragma once

/// Opens the quest screens that the quest manager asks for.
void WireQuestScreens();
