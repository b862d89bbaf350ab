#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Something on the shop's screen that stands for an item of the catalogue.
class ShopElement : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopElement>& type);

    Engine::Ref<Items::GameItem> GameItem;
    Engine::Ref<Engine::Picture> Back;
    Engine::Ref<Engine::Picture> Icon;
    Engine::Ref<Engine::Label> Caption;  ///< for the item's name; may be none

    /// Shows the item.
    virtual void SetUP();
    virtual void OnClick() {}
};

/// A tab.
class ShopCategory final : public ShopElement {
public:
    static void Describe(Engine::TypeBuilder<ShopCategory>& type);

    Engine::Ref<Engine::SceneObject> Container;  ///< its list

    void SetUP() override;
    void OnClick() override;
};

/// An entry in a tab's list.
class ShopItem final : public ShopElement {
public:
    static void Describe(Engine::TypeBuilder<ShopItem>& type);

    Engine::Ref<Engine::SceneObject> SaleImage;
    Engine::Ref<Engine::Label> SaleLabel;
    Engine::Ref<Engine::SceneObject> OwnedMark;  ///< shown once no more of the item can be bought; may be none

    void SetBack(Engine::Ref<Engine::Sprite> sprite, Engine::Vector3 scale);
    void CheckSale();
    void CheckOwned();
    void OnClick() override;

protected:
    void OnCreate() override { CheckSale(); }
    void OnEnable() override { CheckOwned(); }
};

}  // namespace Game::Shop
