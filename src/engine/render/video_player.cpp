/*
 * Feeds the frames of a clip to an image widget. `OnEnable` takes the bytes from the content or
 * from the last download, or starts a transfer that `Update` polls; each way ends in `Play`, which
 * opens the reader and remembers the image's present texture. `Update` then swaps in frames at the
 * clip's pace, and `OnDisable` puts the remembered texture back.
 */
#include "engine/render/video_player.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"

namespace pitwall {

void VideoPlayer::Describe(TypeInfo& type) {
  type.Field("clip", &VideoPlayer::clip);
  type.Field("address", &VideoPlayer::address);
  type.Field("target", &VideoPlayer::target);
}

Image* VideoPlayer::Target() const { return target ? target.Get() : GetObject().Get<Image>(); }

void VideoPlayer::OnEnable() {
  if (address.empty()) return Play(Slot<Resources>().Read(clip));
  if (address == _fetchedFrom) return Play(_fetched);
  // In the background, so that a slow server holds up no frame.
  _download = Slot<Web>().Get(address);
}

void VideoPlayer::Play(Result<std::string> bytes) {
  Result<std::unique_ptr<VideoReader>> reader =
      bytes ? VideoReader::FromBytes(*std::move(bytes)) : Result<std::unique_ptr<VideoReader>>(bytes.error());
  if (!reader) return LogWarning("The video {} cannot be played: {}", Source(), reader.error().message);
  _reader = *std::move(reader);
  // Starts with a full frame's time already elapsed, so the next `Update` shows the first frame
  // without a wait.
  _shown = _reader->FrameSeconds();
  if (Image* image = Target()) _still = image->texture;
}

void VideoPlayer::OnDisable() {
  if (const auto download = std::exchange(_download, nullptr)) download->Abort();
  _reader.reset();
  // Restores the still only if the image shows this player's texture; one that other code has set
  // since then stays.
  if (Image* image = Target(); image && _texture && image->texture == _texture) image->texture = _still;
}

void VideoPlayer::Update() {
  if (_download && _download->IsDone()) {
    const WebResponse response = std::exchange(_download, nullptr)->Response();
    if (!response.Succeeded()) return LogWarning("The video {} cannot be played: {}", address, response.error);
    _fetchedFrom = address;
    _fetched = response.body;
    Play(_fetched);
  }
  Image* image = Target();
  if (!_reader || !image) return;
  _shown += Time::RealDelta();
  if (_shown < _reader->FrameSeconds()) return;
  // Keeps only the part of a frame left over. With frames of 0.04 s and 0.1 s elapsed, 0.02 s
  // remains and a single frame is decoded, so after a stall the clip resumes where it was instead
  // of racing to catch up.
  _shown = std::fmod(_shown, _reader->FrameSeconds());
  Result<Picture> frame = _reader->NextFrame();
  if (!frame) {
    LogWarning("The video {} stopped: {}", Source(), frame.error().message);
    _reader.reset();
    return;
  }
  if (_texture && _texture->Size() == frame->Size()) {
    _texture->Update(*std::move(frame));
  } else {
    _texture = std::make_shared<Texture>(*std::move(frame), gpu::Sampling{gpu::Filter::Linear});
  }
  image->texture = _texture;
}

}  // namespace pitwall
