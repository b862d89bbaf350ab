#pragma once

#include "engine/reflection/Describe.h"
#include "engine/scene/DataAsset.h"

namespace Game {

/// The base of the assets that are a list of something. A subclass only fixes the element:
///
///     class CarList final : public BaseListScriptable<Engine::Ref<DrivableVehicle>> {};
///     REGISTER_CLASS(CarList);
///
/// Content writes `{"class": "CarList", "m_Details": [...]}`.
template <class T>
class BaseListScriptable : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<BaseListScriptable>& type) {
        type.Field("m_Details", &BaseListScriptable::m_Details);
    }

    Engine::List<T> m_Details;

    /// Throws for an index that is not in the list.
    T& Item(int index) { return m_Details[index]; }
    const T& Item(int index) const { return m_Details[index]; }
    T& operator[](int index) { return Item(index); }
    const T& operator[](int index) const { return Item(index); }

    int Count() const { return m_Details.Count(); }
    void Clear() { m_Details.clear(); }
    void Add(T element) { m_Details.push_back(std::move(element)); }

    auto begin() { return m_Details.begin(); }
    auto end() { return m_Details.end(); }
    auto begin() const { return m_Details.begin(); }
    auto end() const { return m_Details.end(); }
};

}  // namespace Game
