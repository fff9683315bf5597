#!/usr/bin/env python3
"""Intelligibility of the voice clips: transcribes them with pocketsphinx (Debian's
pocketsphinx and pocketsphinx-en-us) and prints the word error rate against each clip's words
in assets/voice/clips.tsv. It reports; it never fails a build.

  bench/voice_wer.py [ASSET_DIR]     (default: build-test/assets)

Every "questions/" clip is read, with a sample of the numbers and of the spelling words.
The prompts of three words or more get a figure of their own: a recognizer with no context
mishears single words (numbers, spelling words) whatever the voice, so the mixed figure says
little about how well the sentences are understood. The clips are converted without dither,
so the same clips always give the same figures.
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "assets/voice/clips.tsv")
MODEL = "/usr/share/pocketsphinx/model/en-us"

ONES = "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen " \
       "fifteen sixteen seventeen eighteen nineteen".split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()


def number_words(n):
    if n < 20:
        return ONES[n]
    if n < 100:
        return TENS[n // 10] + ("" if n % 10 == 0 else " " + ONES[n % 10])
    return "one hundred"


def words_of(text):
    text = re.sub(r"\b\d+\b", lambda m: number_words(int(m.group())), text.lower())
    return re.findall(r"[a-z']+", text)


def rows():
    with open(TABLE, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or "\t" not in line:
                continue
            path, words = line.split("\t", 1)
            words = words.strip()
            if not words.startswith("@"):
                yield path, words


def chosen(all_rows):
    numbers = [r for r in all_rows if "/numbers/" in r[0]]
    spelling = [r for r in all_rows if "/spelling/" in r[0]]
    picks = [r for r in all_rows if "/questions/" in r[0]]
    picks += numbers[::5]
    picks += spelling[::6]
    return picks


def transcribe(asset_dir, path):
    src = os.path.join(asset_dir, path)
    if not os.path.exists(src):
        return None
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        subprocess.run(["sox", "-D", src, "-r", "16000", "-c", "1", "-b", "16", wav, "pad", "0.3", "0.3"],
                       check=True, capture_output=True)
        out = subprocess.run(
            ["pocketsphinx_continuous", "-infile", wav, "-hmm", os.path.join(MODEL, "en-us"),
             "-lm", os.path.join(MODEL, "en-us.lm.bin"), "-dict", os.path.join(MODEL, "cmudict-en-us.dict"),
             "-logfn", "/dev/null"],
            capture_output=True, text=True)
        return " ".join(out.stdout.split())


def distance(ref, hyp):
    d = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, d[0] = d[0], i
        for j, h in enumerate(hyp, 1):
            prev, d[j] = d[j], min(d[j] + 1, d[j - 1] + 1, prev + (r != h))
    return d[len(hyp)]


def main():
    asset_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-test/assets")
    if not os.path.exists(os.path.join(MODEL, "en-us.lm.bin")):
        print("voice_wer: pocketsphinx-en-us is not installed; nothing measured")
        return 0
    picks = chosen(list(rows()))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        hyps = list(pool.map(lambda r: transcribe(asset_dir, r[0]), picks))
    errors = words = 0
    results = []
    for (path, text), hyp in zip(picks, hyps):
        if hyp is None:
            print(f"missing: {path}")
            continue
        ref, got = words_of(text), words_of(hyp)
        e = distance(ref, got)
        errors += e
        words += len(ref)
        results.append((e / max(len(ref), 1), path, " ".join(ref), hyp))
    results.sort(reverse=True)
    print("worst ten clips (error rate, clip, words, heard):")
    for rate, path, ref, hyp in results[:10]:
        print(f"  {rate:5.0%}  {path}\n         said: {ref}\n        heard: {hyp}")
    for folder in ("questions", "numbers", "spelling"):
        part = [r for r in results if f"/{folder}/" in r[1]]
        n = sum(len(r[2].split()) for r in part)
        e = sum(round(r[0] * len(r[2].split())) for r in part)
        if n:
            print(f"{folder}: {len(part)} clips, word error rate {e / n:.1%}")
    long = [r for r in results if len(r[2].split()) >= 3]
    n = sum(len(r[2].split()) for r in long)
    e = sum(round(r[0] * len(r[2].split())) for r in long)
    if n:
        print(f"prompts of three words or more: {len(long)} clips, {n} words, {e} errors, word error rate {e / n:.1%}")
    if words:
        print(f"clips: {len(results)}  words: {words}  errors: {errors}  word error rate: {errors / words:.1%}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
