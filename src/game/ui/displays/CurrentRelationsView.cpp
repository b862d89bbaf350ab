/*
 * Paints a row of stars by comparing one faction's standing with each star's own threshold. The
 * whole row is painted anew on every call, so no earlier state matters; that happens when the
 * component is enabled and whenever the bound event calls `UpdateValues`.
 */
#include "game/ui/displays/CurrentRelationsView.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/factions/RelationManager.h"

using namespace Engine;

namespace Game {

void CurrentRelationsView::RelationImage::Describe(TypeBuilder<RelationImage>& type) {
    type.Field("image", &RelationImage::image);
    type.Field("relation", &RelationImage::relation);
    type.Field("color", &RelationImage::color);
}

void CurrentRelationsView::Describe(TypeBuilder<CurrentRelationsView>& type) {
    type.Field("m_RelationManager", &CurrentRelationsView::m_RelationManager);
    type.Field("m_ObservedFaction", &CurrentRelationsView::m_ObservedFaction);
    type.Field("m_NormalColor", &CurrentRelationsView::m_NormalColor);
    type.Field("m_RelationViews", &CurrentRelationsView::m_RelationViews);
    type.Method("UpdateValues", &CurrentRelationsView::UpdateValues);
}
REGISTER_CLASS(CurrentRelationsView);

void CurrentRelationsView::UpdateValues() {
    const float standing = m_RelationManager->GetPlayerRelations(m_ObservedFaction).RelationValue;
    for (const RelationImage& star : m_RelationViews) {
        // A standing equal to the threshold leaves the star unlit: for a threshold of -2, -2 gives
        // the normal colour and -2.5 the star's own.
        star.image->Color = standing < star.relation ? star.color : m_NormalColor;
    }
}

}  // namespace Game
