/*
 * Holds the settings and playback state of a video component, and the clip asset it can point to.
 * The setters store their value and nothing else: none of them touches the playback flags, checks
 * a range or adds to the recorded calls. Playing, paused and prepared change only through Play,
 * Pause, Stop and Prepare, and through Awake, which may call Play. The play-on-awake setting
 * therefore matters only if it is written before Awake runs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Texture.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

// A video asset: a name and a length.
class VideoClip final : public Object {
public:
    VideoClip(std::string name, double lengthSeconds) : Object(std::move(name)), m_length(lengthSeconds) {}
    double Length() const noexcept { return m_length; }

protected:
    // Leaves the length alone, so Length still answers on a destroyed clip that someone holds.
    void DestroyNow() override { MarkDestroyed(); }

private:
    double m_length;
};

// The numbers in these enums are spelled out, so moving or inserting enumerators leaves the
// existing values unchanged.
enum class VideoSource : int { VideoClip = 0, Url = 1 };
enum class VideoRenderMode : int { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };
enum class VideoAspectRatio : int { NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4, Stretch = 5 };
enum class Video3DLayout : int { No3D = 0, SideBySide3D = 1, OverUnder3D = 2 };

// A stand-in for the video player: it keeps every setting written (the URL too: nothing is
// fetched or decoded) and a playing state set by Play, Pause and Stop, which are recorded.
// Texture is the target texture while rendering into one, else none.
class VideoPlayer final : public Behaviour {
public:
    void Play();
    void Pause();
    void Stop();
    void Prepare();
    bool IsPlaying() const noexcept { return m_playing; }
    // True only after Pause met a playing player; one that was never started, or was stopped, is
    // neither playing nor paused.
    bool IsPaused() const noexcept { return m_paused; }
    // Play sets this as well and Pause keeps it, so only Stop takes it back to false.
    bool IsPrepared() const noexcept { return m_prepared; }

    VideoSource Source() const noexcept { return m_source; }
    // URL and clip are stored independently: setting either does not switch the source, and
    // switching the source clears neither.
    void SetSource(VideoSource source) noexcept { m_source = source; }
    const std::string& Url() const noexcept { return m_url; }
    void SetUrl(std::string url) { m_url = std::move(url); }
    const std::shared_ptr<VideoClip>& Clip() const noexcept { return m_clip; }
    void SetClip(std::shared_ptr<VideoClip> clip) { m_clip = std::move(clip); }
    VideoRenderMode RenderMode() const noexcept { return m_renderMode; }
    void SetRenderMode(VideoRenderMode mode) noexcept { m_renderMode = mode; }
    const Ref<Camera>& TargetCamera() const noexcept { return m_targetCamera; }
    void SetTargetCamera(Ref<Camera> camera) { m_targetCamera = std::move(camera); }
    const std::shared_ptr<RenderTexture>& TargetTexture() const noexcept { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_targetTexture = std::move(texture); }
    const Ref<Renderer>& TargetMaterialRenderer() const noexcept { return m_targetRenderer; }
    void SetTargetMaterialRenderer(Ref<Renderer> renderer) { m_targetRenderer = std::move(renderer); }
    const std::string& TargetMaterialProperty() const noexcept { return m_targetProperty; }
    void SetTargetMaterialProperty(std::string name) { m_targetProperty = std::move(name); }
    VideoAspectRatio AspectRatio() const noexcept { return m_aspect; }
    void SetAspectRatio(VideoAspectRatio aspect) noexcept { m_aspect = aspect; }
    float TargetCameraAlpha() const noexcept { return m_alpha; }
    void SetTargetCameraAlpha(float alpha) noexcept { m_alpha = alpha; }
    Video3DLayout TargetCamera3DLayout() const noexcept { return m_layout; }
    void SetTargetCamera3DLayout(Video3DLayout layout) noexcept { m_layout = layout; }
    bool IsLooping() const noexcept { return m_loop; }
    void SetIsLooping(bool loop) noexcept { m_loop = loop; }
    bool PlayOnAwake() const noexcept { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) noexcept { m_playOnAwake = play; }
    std::shared_ptr<Texture> GetTexture() const;

    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

    // The member-wise copy also takes over the playback flags and the recorded calls, and it
    // shares the clip and the target texture with the original.
    std::shared_ptr<Component> Clone() const override { return std::make_shared<VideoPlayer>(*this); }

protected:
    void Awake() override;
    // Passes both Ref members through the clone map; the clip and the target texture stay shared
    // as copied. A Ref member added later needs its own line here, or it is left out of the
    // remapping.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(m_targetCamera);
        map.Remap(m_targetRenderer);
    }

private:
    bool m_playing = false;
    bool m_paused = false;
    bool m_prepared = false;
    VideoSource m_source = VideoSource::VideoClip;
    std::string m_url;
    std::shared_ptr<VideoClip> m_clip;
    VideoRenderMode m_renderMode = VideoRenderMode::CameraFarPlane;
    Ref<Camera> m_targetCamera;
    std::shared_ptr<RenderTexture> m_targetTexture;
    Ref<Renderer> m_targetRenderer;
    std::string m_targetProperty = "_MainTex";
    VideoAspectRatio m_aspect = VideoAspectRatio::FitHorizontally;
    float m_alpha = 1.0f;
    Video3DLayout m_layout = Video3DLayout::No3D;
    bool m_loop = false;
    // On by default, so Awake calls Play, which appears in Calls just like a Play from outside.
    bool m_playOnAwake = true;
    std::vector<std::string> m_calls;
};

} // namespace Engine
