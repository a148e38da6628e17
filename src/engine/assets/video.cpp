/*
 * Decodes the frames of a clip held in memory and encodes pictures into an MP4 file, both through
 * FFmpeg. The reader opens the bytes through custom read and seek callbacks, then `NextFrame`
 * pulls from the decoder and feeds it packets until a frame comes out. The writer goes the other
 * way: `Create` opens the encoder and the file, `Add` converts a picture, `Send` moves finished
 * packets into the file, and `Finish` flushes and closes it. Conversion between RGBA and the
 * video's own pixel format goes through a scaler that is kept from frame to frame.
 */
#include "engine/assets/video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace pitwall {
namespace {

/// FFmpeg's own log would otherwise speak of every file on standard error; its failures reach the caller.
void Quieten() { av_log_set_level(AV_LOG_ERROR); }

std::string Describe(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

struct Deleter {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* context) const { sws_freeContext(context); }
  void operator()(AVIOContext* io) const {
    // FFmpeg may have replaced the buffer it was given, so the one to free is read from the
    // context.
    av_freep(static_cast<void*>(&io->buffer));
    avio_context_free(&io);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Bytes in memory as a file that FFmpeg can read and seek in.
struct MemoryFile {
  std::string bytes;
  std::int64_t position = 0;

  static int Read(void* opaque, std::uint8_t* buffer, int size) {
    auto& file = *static_cast<MemoryFile*>(opaque);
    const std::int64_t left = static_cast<std::int64_t>(file.bytes.size()) - file.position;
    if (left <= 0) return AVERROR_EOF;
    // A short read is fine: with 1000 bytes left of 65536 asked for, it returns 1000, and the next
    // call reports the end.
    const int count = static_cast<int>(std::min<std::int64_t>(size, left));
    std::memcpy(buffer, file.bytes.data() + file.position, count);
    file.position += count;
    return count;
  }

  static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(opaque);
    const auto size = static_cast<std::int64_t>(file.bytes.size());
    if (whence == AVSEEK_SIZE) return size;
    const std::int64_t base = (whence & ~AVSEEK_FORCE) == SEEK_CUR   ? file.position
                              : (whence & ~AVSEEK_FORCE) == SEEK_END ? size
                                                                     : 0;
    const std::int64_t target = base + offset;
    // The very end is a valid target, where the next read finds nothing left. A refused seek
    // leaves the position alone.
    if (target < 0 || target > size) return -1;
    return file.position = target;
  }
};

}  // namespace

// Members are destroyed from last to first, so the order matters: `format` closes before the `io`
// it reads through, and `io` goes before the bytes. The struct must also stay where it is, as `io`
// keeps a pointer to `memory`.
struct VideoReader::State {
  MemoryFile memory;
  Owned<AVIOContext> io;
  Owned<AVFormatContext> format;
  Owned<AVCodecContext> codec;
  Owned<AVFrame> frame{av_frame_alloc()};
  Owned<AVPacket> packet{av_packet_alloc()};
  Owned<SwsContext> scaler;
  int stream = -1;
  float frameSeconds = 1.0f / 25;
  // True from a jump back to the start until a frame comes out.
  bool restarted = false;
};

VideoReader::VideoReader(std::unique_ptr<State> state) : _state(std::move(state)) {}
// `State` must be complete where it is deleted, so this cannot be defaulted in the header.
VideoReader::~VideoReader() = default;

Result<std::unique_ptr<VideoReader>> VideoReader::FromBytes(std::string bytes) {
  constexpr int kBufferSize = 1 << 16;
  auto state = std::make_unique<State>();
  state->memory.bytes = std::move(bytes);
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
  state->io.reset(
      avio_alloc_context(buffer, kBufferSize, 0, &state->memory, MemoryFile::Read, nullptr, MemoryFile::Seek));
  if (!state->io) return Fail("the video cannot be read from memory");
  return Open(std::move(state));
}

Result<std::unique_ptr<VideoReader>> VideoReader::Open(std::unique_ptr<State> state) {
  Quieten();
  AVFormatContext* format = avformat_alloc_context();
  format->pb = state->io.get();
  // On failure this frees the context itself, so `state` takes it over only after success.
  if (const int error = avformat_open_input(&format, nullptr, nullptr, nullptr); error < 0) {
    return Fail("the video cannot be opened: {}", Describe(error));
  }
  state->format.reset(format);
  if (const int error = avformat_find_stream_info(format, nullptr); error < 0) {
    return Fail("the video has no readable streams: {}", Describe(error));
  }
  const AVCodec* decoder = nullptr;
  state->stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (state->stream < 0 || !decoder) return Fail("the file holds no video that can be decoded");
  const AVStream& stream = *format->streams[state->stream];
  // Both sides must be from 1 to `kMaxSide`; a width of 5000 is refused before this decoder is
  // opened.
  if (stream.codecpar->width <= 0 || stream.codecpar->height <= 0 || stream.codecpar->width > Picture::kMaxSide ||
      stream.codecpar->height > Picture::kMaxSide) {
    return Fail("the video is {} by {} pixels", stream.codecpar->width, stream.codecpar->height);
  }
  state->codec.reset(avcodec_alloc_context3(decoder));
  avcodec_parameters_to_context(state->codec.get(), stream.codecpar);
  if (const int error = avcodec_open2(state->codec.get(), decoder, nullptr); error < 0) {
    return Fail("the video's decoder cannot start: {}", Describe(error));
  }
  const AVRational rate = av_guess_frame_rate(format, format->streams[state->stream], nullptr);
  // A frame lasts the inverse of the rate: 30000/1001 gives 1001/30000, about 0.033 seconds.
  if (rate.num > 0 && rate.den > 0) state->frameSeconds = static_cast<float>(av_q2d(av_inv_q(rate)));
  return std::unique_ptr<VideoReader>(new VideoReader(std::move(state)));
}

IVec2 VideoReader::Size() const { return {_state->codec->width, _state->codec->height}; }
float VideoReader::FrameSeconds() const { return _state->frameSeconds; }

Result<Picture> VideoReader::NextFrame() {
  State& state = *_state;
  for (;;) {
    // Asked before feeding, because one packet may yield several frames or none.
    const int received = avcodec_receive_frame(state.codec.get(), state.frame.get());
    if (received == 0) break;
    if (received == AVERROR_EOF) {
      // At the end, from the start again: a loop.
      if (std::exchange(state.restarted, true)) return Fail("the video has no frames");
      av_seek_frame(state.format.get(), state.stream, 0, AVSEEK_FLAG_BACKWARD);
      // A drained decoder takes no more packets until it is flushed.
      avcodec_flush_buffers(state.codec.get());
      continue;
    }
    if (received != AVERROR(EAGAIN)) return Fail("the video cannot be decoded: {}", Describe(received));

    const int read = av_read_frame(state.format.get(), state.packet.get());
    if (read == AVERROR_EOF) {
      // The null packet starts draining: frames held back for reordering come out first, then the
      // decoder reports its end.
      avcodec_send_packet(state.codec.get(), nullptr);
      continue;
    }
    if (read < 0) return Fail("the video cannot be read: {}", Describe(read));
    if (state.packet->stream_index == state.stream) avcodec_send_packet(state.codec.get(), state.packet.get());
    av_packet_unref(state.packet.get());
  }
  state.restarted = false;

  const AVFrame& frame = *state.frame;
  Picture picture({frame.width, frame.height});
  // The call reuses the old scaler or frees it, so ownership is given up first and the result
  // taken back.
  state.scaler.reset(sws_getCachedContext(state.scaler.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!state.scaler) return Fail("the video's pixels cannot be converted");
  std::uint8_t* planes[] = {reinterpret_cast<std::uint8_t*>(picture.Pixels().data())};
  const int strides[] = {frame.width * 4};
  sws_scale(state.scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
  av_frame_unref(state.frame.get());
  return picture;
}

struct VideoWriter::State {
  Owned<AVFormatContext> format;
  Owned<AVCodecContext> codec;
  Owned<AVFrame> frame{av_frame_alloc()};
  Owned<AVPacket> packet{av_packet_alloc()};
  Owned<SwsContext> scaler;
  AVStream* stream = nullptr;
  std::int64_t next = 0;
  bool finished = false;
};

VideoWriter::VideoWriter(std::unique_ptr<State> state) : _state(std::move(state)) {}

VideoWriter::~VideoWriter() {
  // A writer dropped without `Finish` still gets its trailer; a failure has nobody to go to here.
  if (_state && !_state->finished) (void)Finish();
}

Result<std::unique_ptr<VideoWriter>> VideoWriter::Create(const std::filesystem::path& path, IVec2 size,
                                                         int framesPerSecond, int bitsPerSecond) {
  Quieten();
  auto state = std::make_unique<State>();
  AVFormatContext* format = nullptr;
  const std::string file = path.string();
  if (avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()) < 0) return Fail("no MP4 writer");
  // Until the file is open, the context is freed as an output one.
  std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> output(format, avformat_free_context);

  // H.264 where the library has it, else the older MPEG-4 part 2, which every build has.
  const AVCodec* encoder = avcodec_find_encoder_by_name("libx264");
  if (!encoder) encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!encoder) return Fail("no video encoder");
  state->codec.reset(avcodec_alloc_context3(encoder));
  AVCodecContext& codec = *state->codec;
  codec.width = size.x;
  codec.height = size.y;
  // One tick is one frame, so at 30 per second picture 60 is shown at 2 seconds.
  codec.time_base = {1, framesPerSecond};
  codec.framerate = {framesPerSecond, 1};
  codec.pix_fmt = AV_PIX_FMT_YUV420P;
  codec.bit_rate = bitsPerSecond;
  codec.gop_size = framesPerSecond;
  // MP4 wants the codec's headers once in the file's own header, and the flag has to be set before
  // the encoder opens.
  if (format->oformat->flags & AVFMT_GLOBALHEADER) codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (const int error = avcodec_open2(&codec, encoder, nullptr); error < 0) {
    return Fail("the encoder cannot start: {}", Describe(error));
  }
  state->stream = avformat_new_stream(format, nullptr);
  // After opening, since only then are the codec's headers there to copy.
  avcodec_parameters_from_context(state->stream->codecpar, &codec);
  state->stream->time_base = codec.time_base;
  if (const int error = avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE); error < 0) {
    return Fail("{} cannot be written: {}", file, Describe(error));
  }
  if (const int error = avformat_write_header(format, nullptr); error < 0) {
    // Freeing the context does not close the file, so each failure after `avio_open` closes it by
    // hand.
    avio_closep(&format->pb);
    return Fail("{} cannot be begun: {}", file, Describe(error));
  }
  AVFrame& frame = *state->frame;
  frame.format = codec.pix_fmt;
  frame.width = size.x;
  frame.height = size.y;
  if (av_frame_get_buffer(&frame, 0) < 0) {
    avio_closep(&format->pb);
    return Fail("no room for a frame");
  }
  state->format.reset(output.release());
  return std::unique_ptr<VideoWriter>(new VideoWriter(std::move(state)));
}

Result<> VideoWriter::Add(const Picture& picture) {
  State& state = *_state;
  AVFrame& frame = *state.frame;
  if (picture.Size() != IVec2(frame.width, frame.height)) return Fail("every picture of a video has one size");
  // The encoder may still hold the last frame's buffer; this gives the frame a new one in that
  // case.
  if (av_frame_make_writable(&frame) < 0) return Fail("the frame cannot be written");
  state.scaler.reset(sws_getCachedContext(state.scaler.release(), frame.width, frame.height, AV_PIX_FMT_RGBA,
                                          frame.width, frame.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr,
                                          nullptr));
  const std::uint8_t* planes[] = {reinterpret_cast<const std::uint8_t*>(picture.Pixels().data())};
  const int strides[] = {frame.width * 4};
  sws_scale(state.scaler.get(), planes, strides, 0, frame.height, frame.data, frame.linesize);
  frame.pts = state.next++;
  return Send(false);
}

// Hands over one frame, or null to flush, then collects packets until the encoder has none. One
// frame may give no packet at all, as encoders hold frames back.
Result<> VideoWriter::Send(bool last) {
  State& state = *_state;
  if (const int error = avcodec_send_frame(state.codec.get(), last ? nullptr : state.frame.get()); error < 0) {
    return Fail("the frame cannot be encoded: {}", Describe(error));
  }
  for (;;) {
    const int received = avcodec_receive_packet(state.codec.get(), state.packet.get());
    // Both are success: the first asks for another frame, the second ends a flush.
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return {};
    if (received < 0) return Fail("the video cannot be encoded: {}", Describe(received));
    // Writing the header may have changed the stream's time base: tick 3 at 1/30 becomes 1536 at
    // 1/15360.
    av_packet_rescale_ts(state.packet.get(), state.codec->time_base, state.stream->time_base);
    state.packet->stream_index = state.stream->index;
    // This takes over the packet's data and leaves it blank, ready for the next round.
    const int written = av_interleaved_write_frame(state.format.get(), state.packet.get());
    if (written < 0) return Fail("the video cannot be written: {}", Describe(written));
  }
}

Result<> VideoWriter::Finish() {
  State& state = *_state;
  // Set first, so that the destructor does not finish again even when flushing fails.
  state.finished = true;
  const Result<> flushed = Send(true);
  av_write_trailer(state.format.get());
  avio_closep(&state.format->pb);
  avformat_free_context(state.format.release());
  return flushed;
}

}  // namespace pitwall
