// Ogg Vorbis encoding: the usual libvorbis analysis loop, pages collected in memory.
#include "tools/soundgen/vorbis_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace soundgen {

namespace {

void Append(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Moves every finished packet of the encoder into the stream and every full page into out.
void Drain(vorbis_dsp_state& vd, vorbis_block& vb, ogg_stream_state& os, std::vector<uint8_t>& out)
{
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (ogg_stream_pageout(&os, &page)) Append(out, page);
        }
    }
}

} // namespace

std::vector<uint8_t> EncodeVorbis(const Pcm& pcm, float quality, int serial)
{
    std::vector<uint8_t> out;
    const int channels = pcm.Channels();
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, kRate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // The headers stand on pages of their own, before any audio.
    while (ogg_stream_flush(&os, &page)) Append(out, page);

    const size_t total = pcm.left.size();
    const size_t step = 4096;
    for (size_t at = 0; at < total; at += step) {
        const int n = static_cast<int>(std::min(step, total - at));
        float** buf = vorbis_analysis_buffer(&vd, n);
        std::copy_n(pcm.left.data() + at, n, buf[0]);
        if (channels == 2) std::copy_n(pcm.right.data() + at, n, buf[1]);
        vorbis_analysis_wrote(&vd, n);
        Drain(vd, vb, os, out);
    }
    vorbis_analysis_wrote(&vd, 0);
    Drain(vd, vb, os, out);
    while (ogg_stream_flush(&os, &page)) Append(out, page);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace soundgen
