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
  Result<std::unique_ptr<VideoReader>> reader = Fail("no clip");
  if (!address.empty()) {
    reader = VideoReader::FromAddress(address);
  } else if (Result<std::string> bytes = Slot<Resources>().Read(clip)) {
    reader = VideoReader::FromBytes(*std::move(bytes));
  } else {
    reader = Fail("{}", bytes.error().message);
  }
  if (!reader)
    return LogWarning("The video {} cannot be played: {}", address.empty() ? clip : address, reader.error().message);
  _reader = *std::move(reader);
  _shown = _reader->FrameSeconds();
  if (Image* image = Target()) _still = image->texture;
}

void VideoPlayer::OnDisable() {
  _reader.reset();
  if (Image* image = Target(); image && _texture && image->texture == _texture) image->texture = _still;
}

void VideoPlayer::Update() {
  Image* image = Target();
  if (!_reader || !image) return;
  _shown += Time::RealDelta();
  if (_shown < _reader->FrameSeconds()) return;
  _shown = std::fmod(_shown, _reader->FrameSeconds());
  Result<Picture> frame = _reader->NextFrame();
  if (!frame) {
    LogWarning("The video {} stopped: {}", clip, frame.error().message);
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
