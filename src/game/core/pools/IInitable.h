#pragma once

namespace Game {

/// For components of pooled objects, whose creation hooks run only once in many uses.
class IInitable {
public:
    /// After every take, when the copy has been placed and activated.
    virtual void Init() = 0;

    /// After every return, when the copy has been deactivated.
    virtual void DeInit() = 0;

protected:
    ~IInitable() = default;
};

}  // namespace Game
