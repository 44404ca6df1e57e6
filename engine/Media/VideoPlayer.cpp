/*
 * Moves the playing, paused and prepared flags; playing and paused are never both true.
 */
#include "engine/Media/VideoPlayer.h"

namespace Engine {

void VideoPlayer::Awake() {
    if (m_playOnAwake) Play();
}

void VideoPlayer::Play() {
    m_calls.push_back("Play");
    m_prepared = true;
    m_playing = true;
    m_paused = false;
}

void VideoPlayer::Pause() {
    m_calls.push_back("Pause");
    // Without this check, pausing a stopped player would mark it paused.
    if (m_playing) {
        m_playing = false;
        m_paused = true;
    }
}

void VideoPlayer::Stop() {
    m_calls.push_back("Stop");
    m_playing = false;
    m_paused = false;
    m_prepared = false;
}

void VideoPlayer::Prepare() {
    m_calls.push_back("Prepare");
    m_prepared = true;
}

// In RenderTexture mode the result is still null until a target texture is set.
std::shared_ptr<Texture> VideoPlayer::GetTexture() const {
    if (m_renderMode == VideoRenderMode::RenderTexture) return m_targetTexture;
    return nullptr;
}

} // namespace Engine
