/*
 * Copies the image of the member's first sprite each frame, so the portrait follows changes to it.
 */
#include "game/stage/screens/member_portrait.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/stage/player/player.h"
#include "game/stage/stage_manager.h"

DESCRIBE(MemberPortrait, portrait)

void MemberPortrait::on_frame() {
    if (const Ref<Player> member = StageManager::Member()) portrait->image = member->sr.front()->image;
}
