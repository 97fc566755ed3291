/*
 * Encodes a short video of flat grey frames whose brightness rises with the frame number, so a
 * decoded picture tells which frame it is. Frames pass through the encoder to the muxer as
 * packets. The encoder must be open before its parameters are copied to the stream, and the header
 * written before the first packet.
 */
#include "desktop/tiny_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cstring>

#include "desktop/sdl.h"

namespace wh {
namespace {

Owned<AVFrame, av_frame_free> GreyFrame(const AVCodecContext& codec, int number) {
  Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
  frame->format = codec.pix_fmt;
  frame->width = codec.width;
  frame->height = codec.height;
  frame->pts = number;
  av_frame_get_buffer(frame.get(), 0);
  // Squeezes 0 to 255 into the limited luma range of 16 to 235: frame 0 has grey 10, which gives
  // 16 + 8 = 24.
  const int luma = 16 + TinyVideoGrey(number) * 219 / 255;
  std::memset(frame->data[0], luma, frame->linesize[0] * codec.height);
  for (const int plane : {1, 2}) {
    // 128 is neutral chroma, and 4:2:0 planes have half the rows: 15 for a height of 30.
    std::memset(frame->data[plane], 128, frame->linesize[plane] * codec.height / 2);
  }
  return frame;
}

}  // namespace

void WriteTinyVideo(const std::string& file) {
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* format = nullptr;
  ASSERT_GE(avformat_alloc_output_context2(&format, nullptr, nullptr, file.c_str()), 0);
  const Owned<AVFormatContext, avformat_free_context> owner(format);

  const AVCodec* encoder =
      avcodec_find_encoder(file.ends_with(".ogv") ? AV_CODEC_ID_THEORA : AV_CODEC_ID_MPEG4);
  const Owned<AVCodecContext, avcodec_free_context> codec(avcodec_alloc_context3(encoder));
  codec->width = 50;
  codec->height = 30;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->time_base = {1, kTinyVideoRate};
  codec->gop_size = 8;
  codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  ASSERT_EQ(avcodec_open2(codec.get(), encoder, nullptr), 0);

  AVStream* stream = avformat_new_stream(format, nullptr);
  stream->time_base = codec->time_base;
  avcodec_parameters_from_context(stream->codecpar, codec.get());
  ASSERT_GE(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_GE(avformat_write_header(format, nullptr), 0);

  const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
  // The extra pass sends a null frame, which makes the encoder give up the packets it still holds.
  for (int number = 0; number <= kTinyVideoFrames; ++number) {
    const auto frame = number < kTinyVideoFrames ? GreyFrame(*codec, number) : nullptr;
    avcodec_send_frame(codec.get(), frame.get());
    while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
      packet->duration = 1;
      // Writing the header may have changed the stream's time base, so the codec's ticks are
      // converted.
      av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      av_interleaved_write_frame(format, packet.get());
    }
  }
  av_write_trailer(format);
  avio_closep(&format->pb);
}

}  // namespace wh
