/*
 * Plays a video from a local file through FFmpeg, giving the frame that belongs to a requested
 * time. Packets go from the container into the codec, whose frames are read one ahead, so that the
 * frame on show is replaced once the next one's time has come. Small steps forward are decoded
 * through; steps back past the shown frame, and long jumps ahead, seek to a key frame and decode
 * on from there. A frame's colours are converted and uploaded when it is first drawn, so frames
 * passed over on the way cost their decoding alone.
 */
#include "desktop/video_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

#include "desktop/pixels.h"
#include "desktop/raster.h"

namespace wh {
namespace {

// Playlists are left out: they name further files and addresses.
constexpr char kContainers[] = "ogg,matroska,webm,mov,mp4,avi,mpeg,mpegts,asf,flv";
// Further ahead than this, seeking is quicker than decoding.
constexpr double kLongestSkipSeconds = 2;
// Absorbs the rounding of timestamps to ticks: a frame at 0.0417 is due when 0.04167 is asked for,
// as that reaches 0.04177.
constexpr double kTimeSlack = 1e-4;

using OwnedFrame = Owned<AVFrame, av_frame_free>;

// Reads the frames of a file's video stream in order.
class Decoder {
 public:
  bool Open(const std::string& file);

  double frames_per_second() const;
  double duration() const;

  // Null after the last frame.
  OwnedFrame Next();
  double TimeOf(const AVFrame& frame) const;
  // To a key frame at or before that time.
  void Seek(double seconds);

 private:
  // Streams need not begin at 0, so times are counted from here: with a start of 900, the frame
  // stamped 900 is at 0 seconds.
  int64_t start() const { return stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time; }
  void Feed();

  Owned<AVFormatContext, avformat_close_input> format_;
  Owned<AVCodecContext, avcodec_free_context> codec_;
  Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
  // Owned by `format_`; it stays valid when the decoder is moved, as the context itself stays
  // where it is.
  AVStream* stream_ = nullptr;
  int64_t expected_timestamp_ = 0;
};

bool Decoder::Open(const std::string& file) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "format_whitelist", kContainers, 0);
  AVFormatContext* format = nullptr;
  // The prefix keeps a name that holds a colon from being read as another protocol. On failure the
  // context comes back null, which is checked below.
  avformat_open_input(&format, ("file:" + file).c_str(), nullptr, &options);
  av_dict_free(&options);
  format_.reset(format);
  if (!format || avformat_find_stream_info(format, nullptr) < 0) return false;

  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0) return false;
  stream_ = format->streams[index];
  expected_timestamp_ = start();
  codec_.reset(avcodec_alloc_context3(codec));
  return codec_ && avcodec_parameters_to_context(codec_.get(), stream_->codecpar) >= 0 &&
         avcodec_open2(codec_.get(), codec, nullptr) == 0;
}

double Decoder::frames_per_second() const {
  const double rate = av_q2d(av_guess_frame_rate(format_.get(), stream_, nullptr));
  // An unknown rate comes as 0, and Next divides by this.
  return rate > 0 ? rate : kFramesPerSecond;
}

double Decoder::duration() const {
  if (stream_->duration > 0) return stream_->duration * av_q2d(stream_->time_base);
  // An unknown duration is a negative number here, and so becomes 0.
  return std::max<double>(format_->duration, 0) / AV_TIME_BASE;
}

OwnedFrame Decoder::Next() {
  OwnedFrame frame(av_frame_alloc());
  // The codec may need several packets before it gives a frame. The end of the file and errors
  // both leave the loop with a negative status.
  int status;
  while ((status = avcodec_receive_frame(codec_.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
  if (status < 0) return nullptr;
  // Some containers give the last frames no time.
  int64_t& timestamp = frame->best_effort_timestamp;
  if (timestamp == AV_NOPTS_VALUE) timestamp = expected_timestamp_;
  // In ticks of the stream: at 25 frames per second and a time base of 1/1000, the next frame is
  // expected 40 later.
  expected_timestamp_ =
      timestamp + std::llround(1 / (frames_per_second() * av_q2d(stream_->time_base)));
  return frame;
}

double Decoder::TimeOf(const AVFrame& frame) const {
  return (frame.best_effort_timestamp - start()) * av_q2d(stream_->time_base);
}

void Decoder::Seek(double seconds) {
  const int64_t timestamp = start() + std::llround(seconds / av_q2d(stream_->time_base));
  av_seek_frame(format_.get(), stream_->index, timestamp, AVSEEK_FLAG_BACKWARD);
  // Drops what was decoded ahead from the old place, and lets a codec that was drained at the end
  // of the file take packets again.
  avcodec_flush_buffers(codec_.get());
}

// Damaged packets are skipped; at the end of the file the codec gives up what it still holds.
void Decoder::Feed() {
  if (av_read_frame(format_.get(), packet_.get()) < 0) {
    avcodec_send_packet(codec_.get(), nullptr);
    return;
  }
  // Packets of other streams, such as sound, are dropped. Next calls this when the codec asks for
  // input, so it has room for the packet.
  if (packet_->stream_index == stream_->index) avcodec_send_packet(codec_.get(), packet_.get());
  av_packet_unref(packet_.get());
}

// The frame on show. Its colours are converted only if it gets drawn.
class FramePicture : public RasterSource {
 public:
  // The first frame sets the size for good; later ones of another size are scaled to it. `frame_`
  // must be declared before `size_`, which reads it.
  explicit FramePicture(OwnedFrame first)
      : frame_(std::move(first)), size_(frame_->width, frame_->height) {}

  const AVFrame& frame() const { return *frame_; }
  void Show(OwnedFrame frame) {
    frame_ = std::move(frame);
    converted_ = false;
  }

  Vec2 size() const override { return size_; }
  void Release() override {
    // The frame itself is kept, so the next drawing can make the texture again.
    raster_ = {};
    converted_ = false;
  }
  const Raster& RasterFor(SDL_Renderer& renderer, double, double, double, SDL_Point) override;

 private:
  OwnedFrame frame_;
  Vec2 size_;
  Owned<SwsContext, sws_freeContext> converter_;
  Raster raster_;
  bool converted_ = false;
};

const Raster& FramePicture::RasterFor(SDL_Renderer& renderer, double, double, double, SDL_Point) {
  // Marked before the work, so a frame that fails to convert is not tried again at every drawing;
  // the raster stays as it was.
  if (std::exchange(converted_, true)) return raster_;
  const auto format = static_cast<AVPixelFormat>(frame_->format);
  // The call takes over the old context, and returns it or frees it for a new one if the sizes or
  // format differ.
  converter_.reset(sws_getCachedContext(converter_.release(), frame_->width, frame_->height, format,
                                        size_.x, size_.y, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                        nullptr, nullptr));
  // The converter writes whole blocks, so it needs the padded rows of a frame of its own.
  const OwnedFrame pixels(av_frame_alloc());
  if (!converter_ || sws_scale_frame(converter_.get(), pixels.get(), frame_.get()) < 0)
    return raster_;

  if (!raster_.texture) {
    raster_ = {OwnedTexture(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                              size_.x, size_.y)),
               size_, !(av_pix_fmt_desc_get(format)->flags & AV_PIX_FMT_FLAG_ALPHA)};
  }
  SDL_UpdateTexture(raster_.texture.get(), nullptr, pixels->data[0], pixels->linesize[0]);
  raster_.id = Raster::NewId();
  return raster_;
}

class VideoFile : public VideoStream {
 public:
  VideoFile(Decoder decoder, OwnedFrame first)
      : decoder_(std::move(decoder)), picture_(std::move(first)), next_(decoder_.Next()) {}

  double duration() const override { return decoder_.duration(); }
  double frames_per_second() const override { return decoder_.frames_per_second(); }

  Texture& FrameAt(double seconds) override {
    seconds = std::max(seconds, 0.0);
    // A step back within the shown frame needs no seek: with a frame at 4.98 on show, going from
    // 5.00 to 4.99 keeps it.
    const bool behind = seconds < position_ && !IsDue(picture_.frame(), seconds);
    if (behind || seconds > position_ + kLongestSkipSeconds) SeekTo(seconds);
    while (next_ && IsDue(*next_, seconds)) Advance();
    position_ = seconds;
    return picture_;
  }

 private:
  bool IsDue(const AVFrame& frame, double seconds) const {
    return decoder_.TimeOf(frame) <= seconds + kTimeSlack;
  }

  // After the last frame `next_` is null, and the picture keeps showing that frame.
  void Advance() { picture_.Show(std::exchange(next_, decoder_.Next())); }

  void SeekTo(double seconds) {
    // A container without a good index may overshoot; its start can always be found.
    for (const double target : {seconds, 0.0}) {
      decoder_.Seek(target);
      next_ = decoder_.Next();
      // A key frame at 4 will do for 5.5: it is shown below, and FrameAt then decodes on to the
      // frame that is due.
      if (next_ && IsDue(*next_, seconds)) break;
    }
    if (next_) Advance();
  }

  // Must stay declared before `next_`, whose first value is read from it during construction.
  Decoder decoder_;
  FramePicture picture_;
  OwnedFrame next_;
  double position_ = 0;
};

}  // namespace

std::unique_ptr<VideoStream> OpenVideoFile(const std::string& file) {
  av_log_set_level(AV_LOG_QUIET);
  Decoder decoder;
  // Decoding a frame here proves that the file is readable, and gives the picture its size.
  OwnedFrame first = decoder.Open(file) ? decoder.Next() : nullptr;
  return first ? std::make_unique<VideoFile>(std::move(decoder), std::move(first)) : nullptr;
}

}  // namespace wh
