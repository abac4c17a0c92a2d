"""Bakes the art and assembles the game's content in a build folder."""

import argparse
import os
import sys
from pathlib import Path

from art.bake.assemble import assemble, baked_files, written_files
from art.bake.cache import Cache, locked
from art.bake.errors import BakeError
from art.bake.plan import make_plan, select
from art.bake.runner import run_jobs
from art.bake.sources import Sources

ROOT = Path(__file__).resolve().parents[2]


def parse_options():
    parser = argparse.ArgumentParser(prog="/usr/bin/python3 -m art.bake", description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the build folder")
    parser.add_argument("--only", action="append", metavar="PATTERN", help="bake only these jobs and what they need")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), metavar="N", help="how many to run at once")
    parser.add_argument("--list", action="store_true", help="print the jobs and their areas, and stop")
    return parser.parse_args()


def link_outputs(plan, cache, baked: Path):
    """Points `baked/JOB` at each job's newest output. A job that was left out keeps its last one."""
    baked.mkdir(exist_ok=True)
    for link in baked.iterdir():
        if link.name not in plan or not link.exists():
            link.unlink()
    for job in plan.values():
        link, folder = baked / job.name, cache.folder(job.key)
        if cache.has(job.key) and link.resolve() != folder:
            link.unlink(missing_ok=True)
            link.symlink_to(folder)


def ship(plan, cache, build: Path):
    baked = build / "baked"
    link_outputs(plan, cache, baked)
    files = written_files(ROOT / "content")
    # What the build configured, such as its record of versions.
    if (build / "generated").is_dir():
        files += written_files(build / "generated")
    for job in plan.values():
        files += baked_files(job.name, job.area, (baked / job.name).resolve())
    assemble(files, build / "share" / "glimmora", build / "assembly.json")


def bake(options):
    build = options.build.resolve()
    cache = Cache(Path(os.environ.get("GLIMMORA_BAKE_CACHE") or build / "bake-cache").resolve())
    plan = make_plan(Sources(ROOT), cache)
    chosen = select(plan, options.only) if options.only else plan
    if options.list:
        for job in chosen.values():
            print(job.name, job.area or "-")
        return
    run_jobs(chosen, cache, ROOT, options.jobs)
    with locked(build / "assembly.lock"):
        ship(plan, cache, build)


if __name__ == "__main__":
    # The jobs already fill the cores.
    os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
    try:
        bake(parse_options())
    except BakeError as error:
        sys.exit(f"bake: {error}")
