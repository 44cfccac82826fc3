#include "vcl/graphics/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace vcl {
namespace {

// libjpeg reports faults through these callbacks; the decoder leaves
// libjpeg's frames with longjmp, so the frame that calls setjmp holds no
// object with a destructor.
struct ErrorManager {
  jpeg_error_mgr base;  // first member: libjpeg sees only this part
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Level -1 is a warning, such as corrupt or missing data, after which libjpeg
// would go on with made-up pixels; it counts as a failure here.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) OnFatalError(info);
}

bool DecodeInto(const unsigned char* data, unsigned long size, QImage* image,
                ErrorManager* errors) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors->base);
  errors->base.error_exit = OnFatalError;
  errors->base.emit_message = OnMessage;
  if (setjmp(errors->jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
  info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&info);
  *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                  grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
  if (image->isNull()) {
    std::snprintf(errors->message, sizeof errors->message, "picture too large (%u x %u)",
                  info.output_width, info.output_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

JpegDecodeResult DecodeJpeg(std::string_view bytes) {
  JpegDecodeResult result;
  if (bytes.empty()) {
    result.error = "JPEG: no data";
    return result;
  }
  ErrorManager errors{};
  if (!DecodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &result.image,
                  &errors)) {
    result.image = QImage();
    result.error = std::string("JPEG: ") + errors.message;
  }
  return result;
}

}  // namespace vcl
