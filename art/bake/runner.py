"""Runs the jobs whose outputs are not in the cache, side by side."""

import importlib
import random
import time
import traceback
import zlib
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait

from art.bake.declare import declared_in
from art.bake.errors import BakeError
from art.bake.sources import Sources


def run_jobs(plan, cache, root, workers):
    """Bakes what is missing. A failure holds back only the jobs that need the failed one."""
    waiting = {name: job for name, job in plan.items() if not cache.has(job.key)}
    if not waiting:
        return
    unfinished, running, failures = set(waiting), {}, []
    with ProcessPoolExecutor(min(workers, len(waiting))) as pool:
        while True:
            for job in [job for job in waiting.values() if unfinished.isdisjoint(job.needs)]:
                inputs = {need: cache.folder(plan[need].key) for need in job.needs}
                running[pool.submit(_bake, job, inputs, cache, root)] = waiting.pop(job.name)
            if not running:
                break
            for future in wait(running, return_when=FIRST_COMPLETED).done:
                name = running.pop(future).name
                if future.exception():
                    failures.append(f"job {name} failed:\n{future.exception()}")
                else:
                    unfinished.remove(name)
                    print(f"baked {name} ({future.result():.1f} s)", flush=True)
    if failures:
        raise BakeError("\n".join(failures))


def _bake(job, inputs, cache, root):
    """Runs in a worker. Returns the seconds taken."""

    def write(folder):
        _call(job, folder, inputs)
        # An output must never be filed under the fingerprint of other code.
        if Sources(root).code_digest(job.module) != job.code_digest:
            raise BakeError("its sources changed while it ran")

    start = time.monotonic()
    try:
        cache.fill(job.key, write)
    except BakeError:
        raise  # its message says all that there is to say
    except Exception as error:
        raise BakeError(traceback.format_exc()) from error
    return time.monotonic() - start


def _call(job, folder, inputs):
    import numpy  # Not at the top: a bake with nothing to do should not wait for it.

    importlib.import_module(job.module)
    declared = next(declared for declared in declared_in(job.module) if declared.name == job.name)
    seed = zlib.crc32(job.name.encode())
    random.seed(seed)
    numpy.random.seed(seed)
    extra = (inputs,) if declared.takes_inputs else ()
    declared.function(folder, *declared.arguments, *extra)
