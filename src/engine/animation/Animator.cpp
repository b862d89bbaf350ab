/*
 * Plays an animator graph, or a lone clip, on the objects below the animator. In each frame
 * `RunFrame` calls `Update`, which advances the layers, hands over the root motion and tells state
 * notices and clip events, and then `Pose` writes the result to the objects when a pose is due;
 * with the physics clock, `OnPhysicsStep` does the updating instead. The playing state is made on
 * demand by `Performing`, which must be asked before `performance` is used, since it replaces a
 * state that belongs to another graph or activation.
 */
#include "engine/animation/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ik/HumanoidIk.h"
#include "engine/animation/playback/PoseMixer.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Hooks.h"

namespace Engine {

namespace {

constexpr float GraphSwapFadeSeconds = 0.25f;

/// Movement code sets the parameters before this, and whoever must overrule root motion comes after.
constexpr int AnimatorPriority = (Priority::Default + Priority::Late) / 2;

// One layer serves all animators that have no graph. Its single state names no motion; the clip is
// passed beside it.
const AnimatorLayer& LoneClipLayer() {
    static const AnimatorLayer layer{.States = {AnimatorState{.Name = "Clip"}}};
    return layer;
}

}  // namespace

/// Everything that starts afresh with another graph or another activation.
struct Animator::Performance {
    // Compared with the animator's graph to notice a swap; null while a lone clip plays.
    const AnimatorGraph* Graph = nullptr;
    int Activation = 0;
    AnimatorParameters Parameters;
    List<LayerPlayback> Layers;
    AnimatorNews News;
    RootStep LastStep;
    float LastSeconds = 0.0f;
};

/// Everything that is tied to the objects below.
struct Animator::Rig {
    // Whether this is a person is settled once, by looking for hips below the animator, and holds
    // until `Rebind` drops the rig.
    explicit Rig(Transform& top)
        : Mixer(top), IsPerson(static_cast<bool>(FindAnimatedObject(top, Humanoid::PathOf(HumanBone::Hips)))) {}

    PoseMixer Mixer;
    std::optional<HumanoidIk> Ik;
    bool IsPerson;  ///< only people are posed less often in the distance
};

/// Everything that lasts as long as the animator.
struct Animator::Belongings {
    ClipEdits Edits;
    List<std::pair<Ref<StateBehaviour>, Ref<StateBehaviour>>> BehaviourCopies;

    // Graphs are shared, so each animator gets its own copy of a behaviour at first use, and what
    // the copy stores stays apart from other animators. `OnDestroy` releases the copies.
    StateBehaviour& CopyOf(Ref<StateBehaviour> original) {
        const auto* known = BehaviourCopies.FindIf([&](const auto& entry) { return entry.first == original; });
        return known ? *known->second : *BehaviourCopies.emplace_back(original, Assets::Copy(*original)).second;
    }
};

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Priority(AnimatorPriority);
    type.Field("Graph", &Animator::Graph);
    type.Field("Clip", &Animator::Clip);
    type.Field("Clock", &Animator::Clock);
    type.Field("Speed", &Animator::Speed);
    type.Field("ApplyRootMotion", &Animator::ApplyRootMotion);
    type.Property("State", [](const Animator& self) { return self.CurrentState().Name.Text(); });
    type.Property("NormalizedTime", [](const Animator& self) { return self.CurrentState().NormalizedTime; });
    type.Property("States", [](const Animator& self) {
        List<std::string> names;
        for (int layer = 0; self.Graph && layer < self.Graph->Layers.Count(); ++layer) {
            names.push_back(self.CurrentState(layer).Name.Text());
        }
        return names;
    });
    type.Property("Velocity", &Animator::Velocity);
    type.Method("Play", [](Animator& self, std::string state) { self.Play(state); });
    type.Method("SetFloat", [](Animator& self, std::string name, float value) { self.SetFloat(name, value); });
    type.Method("SetInt", [](Animator& self, std::string name, int value) { self.SetInt(name, value); });
    type.Method("SetBool", [](Animator& self, std::string name, bool value) { self.SetBool(name, value); });
    type.Method("SetTrigger", [](Animator& self, std::string name) { self.SetTrigger(name); });
}
REGISTER_CLASS(Animator);

namespace {

std::uint32_t animatorsMade = 0;

}  // namespace

// Animators made one after another get successive turns, which `IsPoseDue` uses to spread their
// poses over different frames.
Animator::Animator() : belongings(std::make_unique<Belongings>()), poseTurn(animatorsMade++) {}
Animator::~Animator() = default;

void Animator::OnEnable() {
    SystemOf<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    SystemOf<AnimationSystem>().Remove(*this);
}

void Animator::OnDestroy() {
    // The list is emptied before the first release, so no copy can be found in it any more while
    // they go.
    for (const auto& [original, copy] : std::exchange(belongings->BehaviourCopies, {})) {
        Assets::Release(copy);
    }
}

bool Animator::IsInitialized() const {
    return GetObject().IsActive() && (Graph || Clip);
}

/// Null while there is nothing to play.
Animator::Performance* Animator::Performing() const {
    if (!IsInitialized()) {
        return nullptr;
    }
    const int activation = GetObject().ActivationCount();
    if (performance && performance->Graph == Graph.Get() && performance->Activation == activation) [[likely]] {
        return performance.get();
    }
    if (rig) {
        // A graph swapped while the object stays active fades from the old pose, whereas a new
        // activation starts without a fade, as the last pose belongs to an earlier life.
        const bool isSwap = performance && performance->Activation == activation;
        rig->Mixer.FadeFromLastPose(isSwap ? GraphSwapFadeSeconds : 0.0f);
    }
    performance = std::make_shared<Performance>(Performance{Graph.Get(), activation});
    if (Graph) {
        // Set before the layers are built, because each layer is given the parameters as it is
        // made.
        performance->Parameters = Graph->InitialParameters();
        for (const AnimatorLayer& layer : Graph->Layers) {
            performance->Layers.emplace_back(layer, performance->Layers.Count(), performance->Parameters,
                                             belongings->Edits);
        }
    } else {
        performance->Layers.emplace_back(LoneClipLayer(), 0, performance->Parameters, belongings->Edits, Clip);
    }
    return performance.get();
}

void Animator::SetFloat(AnimatorName parameter, float value) {
    // A value that is infinite or not a number is logged and dropped, so the parameter keeps its
    // last value.
    if (!std::isfinite(value)) {
        Log::Error("{}: \"{}\" cannot be set to {}", Whereabouts(), parameter.Text(), value);
    } else if (Performance* playing = Graph ? Performing() : nullptr) {
        playing->Parameters.Set(parameter, value);
    }
}

void Animator::SetFloat(AnimatorName parameter, float target, float dampSeconds, float deltaSeconds) {
    // Moves only part of the way per call, from the value reached so far, so it has to be called
    // again in each frame until the target is reached.
    SetFloat(parameter, Approach(GetFloat(parameter), target, dampSeconds, deltaSeconds));
}

float Animator::GetFloat(AnimatorName parameter) const {
    const Performance* playing = Graph ? Performing() : nullptr;
    return playing ? playing->Parameters[parameter].Value : 0.0f;
}

bool Animator::HasParameter(AnimatorName parameter) const {
    // Asks the graph rather than the playing state, so it also answers while the object is
    // inactive.
    return Graph && Graph->InitialParameters().Find(parameter);
}

// Only places a request with the layer, which is taken up when the layer is next updated. An
// unknown state throws, but without a graph or on an inactive object the call does nothing,
// whatever the name. `layer` must be one of the graph's layers.
void Animator::Play(AnimatorName stateName, int layer, float normalizedTime, float fadeSeconds) {
    Performance* playing = Graph ? Performing() : nullptr;
    if (!playing) {
        return;
    }
    const AnimatorState* state = Graph->Layers[layer].FindState(stateName);
    if (!state) {
        throw Error("There is no animator state \"{}\"", stateName.Text());
    }
    const Ref<AnimatorMotion> motion = state->Motion ? state->Motion->Choose(playing->Parameters) : nullptr;
    // A start time of 0 is passed on as none given.
    const auto startTime = normalizedTime == 0.0f ? std::nullopt : std::optional(normalizedTime);
    playing->Layers[layer].Request(*state, motion, startTime, fadeSeconds);
}

void Animator::PlayNow(AnimatorName stateName, int layer) {
    Play(stateName, layer);
    Performance* playing = Graph ? Performing() : nullptr;
    if (!playing) {
        return;
    }
    // Only this layer moves on, and by no time, so no root motion is handed over and no other state changes.
    playing->News.Notices.clear();
    // Left in, the events of the last update would be told again by `TellNews` below.
    playing->News.Events.clear();
    const AnimatorName baseState = playing->Layers[0].Current().State().Name;
    playing->Layers[layer].Update(0.0f, baseState, playing->Parameters, belongings->Edits, playing->News);
    TellNews(*playing);
    PoseNow();
}

void Animator::PlayClip(Ref<AnimationClip> clip, float fadeSeconds) {
    // The new clip is stored even while a graph plays, and takes over once the graph is gone.
    // Asking for the clip that is already set does not restart it.
    if (std::exchange(Clip, clip) == clip || Graph) {
        return;
    }
    if (Performance* playing = Performing()) {
        playing->Layers[0].Request(LoneClipLayer().States[0], Clip, std::nullopt, fadeSeconds);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const Performance* playing = Performing();
    return playing ? playing->Layers[layer].Current().Info(layer) : AnimatorStateInfo{};
}

Ref<AnimationClip> Animator::CurrentClip(int layer) const {
    const Performance* playing = Performing();
    return playing ? playing->Layers[layer].Current().HeaviestClip() : nullptr;
}

// Lists the graph's clips as they will be played, with this animator's overrides in place. A lone
// clip is not listed.
List<Ref<AnimationClip>> Animator::Clips() const {
    List<Ref<AnimationClip>> clips = Graph ? Graph->Clips() : List<Ref<AnimationClip>>();
    for (Ref<AnimationClip>& clip : clips) {
        clip = belongings->Edits.Played(clip);
    }
    return clips;
}

void Animator::OverrideClip(std::string_view clipName, Ref<AnimationClip> replacement) {
    belongings->Edits.Override(clipName, replacement);
}

void Animator::AddClipEvent(Ref<AnimationClip> clip, const ClipEvent& event) {
    belongings->Edits.AddEvent(clip, event);
}

void Animator::RemoveClipEvents(Ref<AnimationClip> clip, std::string_view method) {
    belongings->Edits.RemoveEvents(clip, method);
}

Vector3 Animator::DeltaPosition() const {
    // The step is kept in the animator's own space and turned into the world at each call, so the
    // result changes if the object is turned in between.
    return performance ? GetTransform().WorldPose().TransformVector(performance->LastStep.Move) : Vector3::Zero;
}

Vector3 Animator::Velocity() const {
    // No velocity is given when no time has passed, which avoids dividing by zero. A step of 0.05
    // m in 0.02 s gives 2.5 m/s.
    return performance && performance->LastSeconds > 0.0f ? DeltaPosition() / performance->LastSeconds : Vector3::Zero;
}

// Gives the rotation that the object should take, its present one included. Once it has been
// applied, another call would add the same yaw again.
Quaternion Animator::RootRotation() const {
    const float yaw = performance ? performance->LastStep.Yaw : 0.0f;
    return GetTransform().Rotation() * Quaternion::AngleAxis(yaw, Vector3::Up);
}

// Drops the bindings and the playing state, so that changed objects below are found anew and the
// graph starts over from its initial parameters. Clip overrides, added events and behaviour copies
// live in `belongings` and stay.
void Animator::Rebind() {
    // What was bound in an earlier life of a pooled object may have been posed by other code since.
    if (rig && performance && performance->Activation == GetObject().ActivationCount()) {
        rig->Mixer.RestoreRestPose();
    }
    rig.reset();
    performance.reset();
    if (IsRunning() && Performing()) {
        // Poses at once, so that the objects do not stand in their rest pose until the next frame.
        Pose(1.0f, 0.0f);
    }
}

Ref<Transform> Animator::Bone(HumanBone bone) const {
    return FindAnimatedObject(GetTransform(), Humanoid::PathOf(bone));
}

void Animator::OnPhysicsStep() {
    if (Clock == AnimatorClock::PhysicsStep) {
        Update(Time::PhysicsStep);
    }
}

// State, events and root motion advance in every call, but the bones only when their turn comes.
// The time of skipped frames adds up in `secondsSincePose`: with one pose in 4 frames of 0.016 s,
// `Pose` receives 0.064 s, so fades keep their true length.
void Animator::RunFrame(int framesPerPose) {
    const float seconds = Clock == AnimatorClock::Unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (Clock != AnimatorClock::PhysicsStep) {
        Update(seconds);
    }
    secondsSincePose += seconds;
    // An event may have switched this off. Stepped animators are drawn between their last two steps, as bodies are.
    if (IsRunning() && Performing() && IsPoseDue(framesPerPose)) {
        Pose(Clock == AnimatorClock::PhysicsStep ? Time::StepFraction() : 1.0f, std::exchange(secondsSincePose, 0.0f));
    }
}

bool Animator::IsPoseDue(int framesPerPose) const {
    // Spread over the frames, so that no frame poses them all.
    const auto turn = static_cast<std::uint32_t>(Time::FrameCount()) + poseTurn;
    // In frame 10, with one pose in 3 frames, turn 2 gives 12 % 3 = 0 and poses, while turn 3
    // waits until frame 12. Without a rig a pose is due at once, so a new animator never waits for
    // its first one.
    return framesPerPose <= 1 || !rig || !rig->IsPerson || turn % static_cast<std::uint32_t>(framesPerPose) == 0;
}

void Animator::Update(float seconds) {
    if (!Performing()) {
        return;
    }
    // Listeners may swap the graph, so this one is kept until its news are told.
    const std::shared_ptr<Performance> playing = performance;
    playing->News.Notices.clear();
    playing->News.Events.clear();
    playing->Parameters.Smooth(seconds);
    playing->LastStep = {};
    // Real seconds, before `Speed` is applied below, so that `Velocity` grows with the playing
    // speed.
    playing->LastSeconds = seconds;
    for (LayerPlayback& layer : playing->Layers) {
        // Read again for each layer, so the layers above already see the state that the base layer
        // has just entered.
        const AnimatorName baseState = playing->Layers[0].Current().State().Name;
        layer.Update(seconds * Speed, baseState, playing->Parameters, belongings->Edits, playing->News);
        // Each layer puts its own step over the sum of those below it, starting from the empty
        // step set above.
        playing->LastStep = layer.RootStepOver(playing->LastStep);
    }
    // Comes before the news, whose listeners may swap the graph and so replace the `performance`
    // that this reads.
    HandOverRootMotion();
    TellNews(*playing);
}

void Animator::HandOverRootMotion() {
    // Whoever listens takes over the root motion entirely, and `ApplyRootMotion` then has no say.
    if (RootMotionReady.ListenerCount() > 0) {
        Hooks::Guard(*this, "root motion", [&] { RootMotionReady.Emit(); });
        return;
    }
    if (!ApplyRootMotion || performance->LastSeconds <= 0.0f) {
        return;
    }
    const RootStep step = performance->LastStep;
    // Searched for again as long as there is none, so a body added later is still found.
    if (!body) {
        body = Find<RigidBody>();
    }
    // A body moved by physics gets a velocity, so that collisions still stop it; a step of zero
    // brings it to rest sideways. A kinematic body, or an object without one, is moved directly.
    if (body && !body->IsKinematic()) {
        // Height is left to gravity unless the clip itself climbs.
        body->SetVelocity(step.Move.y == 0.0f ? Velocity().WithY(body->Velocity().y) : Velocity());
    } else if (step.Move != Vector3::Zero) {
        GetTransform().Move(DeltaPosition());
    }
    // Turned last, because `DeltaPosition` and `Velocity` go by the present rotation, and the step
    // belongs to the heading before the turn.
    if (step.Yaw != 0.0f) {
        GetTransform().SetRotation(RootRotation());
    }
}

// Tells all state notices before the clip events. The caller must keep `teller` alive, since any
// listener may swap the graph or switch the object off.
void Animator::TellNews(const Performance& teller) {
    for (const StateNotice& notice : teller.News.Notices) {
        for (const Ref<StateBehaviour>& behaviour : notice.State->Behaviours) {
            // Asked before each call, so that nothing more is told about a graph that an earlier
            // listener has replaced.
            if (Performing() == &teller) {
                Hooks::Guard(*this, "a state behaviour",
                             [&] { (belongings->CopyOf(behaviour).*notice.Hook)(*this, notice.Info); });
            }
        }
    }
    for (const ClipEvent& event : teller.News.Events) {
        if (Performing() != &teller) {
            return;
        }
        Hooks::Guard(*this, event.Method, [&] {
            // An event without an argument calls a method without parameters, so an empty text
            // cannot be passed on.
            event.Argument.empty() ? GetObject().CallOnComponents(event.Method)
                                   : GetObject().CallOnComponents(event.Method, Json(event.Argument));
            EventFired.Emit(event);
        });
    }
}

void Animator::PoseNow() {
    if (IsRunning() && Performing()) {
        // Takes the time gathered so far and sets it to zero, or the next pose would advance the
        // fade by it a second time.
        Pose(1.0f, std::exchange(secondsSincePose, 0.0f));
    }
}

// `fraction` places the pose between the last two updates, 1 being the newest; `seconds` is the
// time since the last pose and drives the fade and the limbs' goals. Callers ask `Performing`
// first, since the layers are read without a check. The rig is made at the first pose.
void Animator::Pose(float fraction, float seconds) {
    if (!rig) {
        rig = std::make_shared<Rig>(GetTransform());
    }
    // Switching an object on runs game code, which may rebind.
    const std::shared_ptr<Rig> posed = rig;
    posed->Mixer.AdvanceFade(seconds);
    posed->Mixer.Pose(performance->Layers, fraction);
    // Goals are gathered after the clips have posed the bones, so listeners see this frame's pose
    // and can correct it. Without listeners the solver is never made.
    if (IkPass.ListenerCount() == 0) {
        return;
    }
    IkGoals goals;
    IkPass.Emit(goals);
    if (!posed->Ik) {
        posed->Ik.emplace(GetTransform());
    }
    posed->Ik->Apply(goals, seconds);
}

// Poses the objects for one moment of a clip without an animator, and so without layers, fades,
// events or root motion.
void ApplyClipPose(Transform& top, const AnimationClip& clip, float seconds) {
    const ClipFrames& frames = clip.Frames();
    PoseBinding binding(top);
    binding.Bind(frames);
    // Sized after `Bind`, with one value for each slot; the channels are numbered as in the clip
    // and need `SlotOf` to find theirs.
    std::vector<Vector4> values(binding.SlotCount());
    for (int index = 0; index < std::ssize(frames.Channels()); ++index) {
        const int slot = binding.SlotOf(frames.Channels()[index]);
        // The cursor takes a share of the clip, not seconds: 1.5 s into a clip of 3 s is 0.5.
        const Vector4 value = frames.ValueAt(frames.CursorAt(seconds / clip.Length), index);
        const bool isRotation = binding.ChannelOf(slot).Kind == ChannelKind::Rotation;
        // Rotations are brought back to unit length before they are written; other values pass
        // unchanged.
        values[slot] = isRotation ? ToChannelValue(AsRotation(value).Normalized()) : value;
    }
    binding.Write(values);
}

}  // namespace Engine
