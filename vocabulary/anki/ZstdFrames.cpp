#include "vocabulary/anki/ZstdFrames.h"

#include <zstd.h>

#include <memory>

namespace cizhen {

namespace {

struct ContextFree {
  void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

}  // namespace

Unpacked unpackZstd(QByteArrayView packed, qint64 limit, const QString& name) {
  const std::unique_ptr<ZSTD_DCtx, ContextFree> context(ZSTD_createDCtx());
  const QString broken = QStringLiteral("词包已损坏：%1 解不开").arg(name);
  if (!context) return {{}, broken};
  QByteArray bytes;
  ZSTD_inBuffer in{packed.data(), static_cast<size_t>(packed.size()), 0};
  const size_t chunk = ZSTD_DStreamOutSize();
  size_t pending = 0;  // 0 once the frame in hand is whole and all of it is out
  for (;;) {
    const qsizetype before = bytes.size();
    bytes.resize(before + static_cast<qsizetype>(chunk));
    ZSTD_outBuffer out{bytes.data() + before, chunk, 0};
    pending = ZSTD_decompressStream(context.get(), &out, &in);
    bytes.resize(before + static_cast<qsizetype>(out.pos));
    if (ZSTD_isError(pending)) return {{}, broken};
    if (bytes.size() > limit)
      return {{}, QStringLiteral("词包里的 %1 解压后太大：最多 %2 MB，没有导入").arg(name).arg(limit / (1024 * 1024))};
    // With every byte taken in, an output buffer left unfilled means nothing more will come.
    if (in.pos == in.size && out.pos < out.size) break;
  }
  if (pending != 0) return {{}, broken};  // the last frame is cut off
  return {std::move(bytes), {}};
}

}  // namespace cizhen
